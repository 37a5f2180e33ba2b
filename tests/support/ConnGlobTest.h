#pragma once

// For the tests of the program's own code, which reaches the database through ConnGlob.
#include <gtest/gtest.h>

#include <memory>

#include "core/services/Globals.h"
#include "support/TestDb.h"

namespace testing_support {

// A test run on each engine: a fresh register, with ConnGlob open on it for the test's length.
// A fixture that sets up more calls this SetUp first and returns when IsSkipped().
class ConnGlobTest : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override {
        OZAR_REQUIRE_ENGINE(GetParam());
        db_ = std::make_unique<TestDb>(GetParam());
        ConnGlob = db_->connect();
    }
    void TearDown() override { ConnGlob.reset(); }

    std::unique_ptr<TestDb> db_;
};

}  // namespace testing_support
