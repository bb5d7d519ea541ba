/*
 * Fetches a document with libcurl on a thread per request and hands the result over in a step of
 * Services. Get starts a Transfer and polls it; the thread fills Result and Body, then sets
 * IsOver, after which the step reads them and calls back. Letting go of the step destroys the
 * Transfer, which tells the thread to stop and waits for it.
 */
#include "engine/services/Web.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "engine/services/Services.h"

namespace {

constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr long kMaxRedirects = 3;

// One request on a thread of its own. Destroying it gives the request up.
class Transfer {
 public:
  Transfer(const std::string& address, double timeout) : Worker([=, this] { Run(address, timeout); }) {}
  ~Transfer() {
    IsAbandoned = true;
    Worker.join();
  }

  // The main thread reads the other two only once this is set.
  std::atomic<bool> IsOver = false;
  // Stands as the failure when curl_easy_init gives no handle.
  CURLcode Result = CURLE_FAILED_INIT;
  std::string Body;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->Body;
    // Taking fewer bytes than were given makes curl abort with a write error, so a body over
    // 1,048,576 bytes fails instead of arriving cut short.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  static int MustStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->IsAbandoned ? 1 : 0;
  }

  // Certificates and host names are verified, as they are by default.
  void Run(const std::string& address, double timeout) {
    if (CURL* curl = curl_easy_init()) {
      curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      // A request that began with https cannot be redirected to plain http.
      curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
      curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
      // To curl 0 means no time-out, so 0.0004 seconds, which truncates to 0, becomes 1
      // millisecond.
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      // Or a name lookup that hangs would outlast the time-out.
      curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
      // Without this curl would not call MustStop, and the destructor would wait for the whole
      // transfer.
      curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &MustStop);
      curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
      Result = curl_easy_perform(curl);
      curl_easy_cleanup(curl);
    }
    IsOver = true;
  }

  std::atomic<bool> IsAbandoned = false;
  std::thread Worker;  // last, so that it starts on a whole object
};

}  // namespace

void Web::Get(std::string address, double timeout, Callback<bool, std::string> done) {
  if (address.empty() || !Services::IsReachable(Service::Web)) {
    // A stalled service fails only after the whole time-out, as one that hangs would; otherwise
    // the failure comes with the next Update.
    const bool stalls = Services::FaultOf(Service::Web) == ServiceFault::Stall;
    return Services::Poll([done, due = Clock::PreciseRealNow() + (stalls ? timeout : 0)] {
      if (Clock::PreciseRealNow() < due) return false;
      done(false, {});
      return true;
    });
  }

  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  // Shared because what std::function holds must be copyable, which a Transfer is not.
  Services::Poll([done, transfer = std::make_shared<Transfer>(address, timeout)] {
    if (!transfer->IsOver) return false;
    const bool ok = transfer->Result == CURLE_OK;
    if (!ok) Log::Warning("A web request failed: {0}", curl_easy_strerror(transfer->Result));
    done(ok, ok ? transfer->Body : "");
    return true;
  });
}
