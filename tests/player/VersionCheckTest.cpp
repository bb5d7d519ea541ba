/*
 * Checks that an update is offered only when a proper HTTP answer names a higher version. A small
 * server on the loopback interface answers from its own thread, while the test steps the engine
 * until the checker reports that it is done. The outcome is static in VersionChecker, so a Restart
 * has to come between two checks.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "engine/system/Device.h"
#include "player/online/VersionChecker.h"
#include "support/EngineTest.h"

namespace {

// Serves one request on the loopback interface. Without a response it takes the connection and says nothing.
class OneShotServer {
 public:
  explicit OneShotServer(std::optional<std::string> response) {
    // The port stays 0, which lets the system pick a free one. getsockname then reads it back for
    // the address, so tests running side by side do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 || getsockname(listener, generic, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback interface");
    }
    Address = Format("http://127.0.0.1:{0}/version.json", ntohs(address.sin_port));
    // The response is copied into the thread, because the constructor's parameter is gone before a
    // request arrives.
    if (response) worker = std::thread([this, response] { Serve(*response); });
  }
  ~OneShotServer() {
    // Wakes a thread still blocked in accept, as when no request was ever made; without it the
    // join would hang. The descriptor is closed only after the join, so its number cannot be
    // reused while the thread needs it.
    shutdown(listener, SHUT_RDWR);
    if (worker.joinable()) worker.join();
    close(listener);
  }

  std::string Address;

 private:
  void Serve(const std::string& response) const {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    // What was asked for does not matter, so one read is enough. MSG_NOSIGNAL keeps a client that
    // has already hung up from ending the test process with SIGPIPE.
    if (recv(client, request, sizeof request, 0) > 0) send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::thread worker;
};

std::string Response(std::string_view body, std::string_view status = "200 OK") {
  return Format("HTTP/1.1 {0}\r\nContent-Length: {1}\r\n\r\n{2}", status, body.size(), body);
}

class VersionCheckTest : public EngineTest {
 protected:
  // Keeps a proxy set in the environment from catching the loopback requests.
  VersionCheckTest() { setenv("no_proxy", "127.0.0.1", 1); }

  bool OffersUpdate(const std::string& address) {
    // Created inactive, so that the address is in place before the component starts and sends its
    // request.
    const Ref<SceneNode> node = Templates::Find("Prefab/VersionChecker")->InstantiateInactive();
    node->Get<VersionChecker>()->VersionURI = address;
    node->SetActive(true);
    EXPECT_FALSE(VersionChecker::VersionChecked());
    // The request takes the wall clock's time, not the engine's.
    for (int frame = 0; frame < 6000 && !VersionChecker::VersionChecked(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Step();
    }
    EXPECT_TRUE(VersionChecker::VersionChecked());
    return VersionChecker::CheckVersion();
  }
};

TEST_F(VersionCheckTest, OnlyANewerVersionInAGoodAnswerOffersAnUpdate) {
  const std::string newer = R"({"aos": "999.0", "ios": "0"})";
  // The second case has a high number only under "ios", which shows that "aos" is the key being
  // read. The fifth has a good body, so its status alone rules it out.
  const std::pair<std::optional<std::string>, bool> cases[] = {{Response(newer), true},
                                                               {Response(R"({"aos": "0.9", "ios": "999"})"), false},
                                                               {Response("<html>"), false},
                                                               {Response(R"({"aos": [999]})"), false},
                                                               {Response(newer, "404 Not Found"), false},
                                                               {"\x01\x02 not HTTP", false},
                                                               {std::nullopt, false}};
  for (const auto& [response, isNewer] : cases) {
    const OneShotServer server(response);
    EXPECT_EQ(OffersUpdate(server.Address), isNewer) << response.value_or("no answer");
    Restart();
  }
}

TEST_F(VersionCheckTest, NothingIsFetchedOfflineOrFromAFile) {
  const ScratchFolder folder;
  folder.Write("version.json", R"({"aos": "999"})");
  // The file exists and names a newer version, so it is the kind of address that is refused.
  EXPECT_FALSE(OffersUpdate("file://" + (folder.Path() / "version.json").string()));
  Restart();
  const OneShotServer server(Response(R"({"aos": "999"})"));
  // Server and answer are ready, so only the missing network can stop the offer.
  Device::SetReachability(Device::Network::None);
  EXPECT_FALSE(OffersUpdate(server.Address));
}

TEST_F(VersionCheckTest, VersionsCompareByNumberAndTheStorePageOpens) {
  // As text "1.10" would sort before "1.9"; as numbers 10 is above 9.
  EXPECT_TRUE(VersionChecker::IsNewer("1.10", "1.9"));
  // An extra part that the other version lacks does not make it newer, and a part that is no
  // number stops the 9 after it from counting.
  EXPECT_FALSE(VersionChecker::IsNewer("1.2.1", "1.2"));
  EXPECT_FALSE(VersionChecker::IsNewer("1.x.9", "1.1.0"));
  StoreHelper::OpenStore();
  EXPECT_THAT(Device::OpenedAddresses(), testing::ElementsAre("market://details?id=" + StoreHelper::AppId()));
}

}  // namespace
