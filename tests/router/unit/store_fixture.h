#pragma once

#include "temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

// Each test gets its own store file and its own router root.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("NVRAM_FILE", root.file("nvram.txt").c_str(), 1);
        setenv("ROUTER_ROOT", root.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("NVRAM_FILE");
        unsetenv("ROUTER_ROOT");
    }

    TempDir root;
};
