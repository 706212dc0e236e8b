#pragma once
// Every kit test runs on virtual time with a fresh headless backend record.
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"

#include <gtest/gtest.h>

class KitTest : public ::testing::Test {
  protected:
    ~KitTest() override { kit::headless().reset(); }

    kit::testing::VirtualTime time;
};
