#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Resources.h"
#include "support/TableRows.h"

// A test of design data: the real pack and an empty scene, without the rest of the engine.
class TablesTest : public testing::Test {
 protected:
  void SetUp() override {
    Resources::Open(RealPack);
    Rng::Seed(1);
    Log::TakeWarnings();
    Log::TakeErrors();
  }

  void TearDown() override {
    Scene::Clear();
    PerRunBase::ResetAll();
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>());
  }

  const std::filesystem::path RealPack = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
};
