#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "support/TestDb.h"

namespace dbtest {

using platform::AppError;
using platform::db::Connection;
using platform::db::Provider;
using testing_support::TestDb;

// The error number a call raises, 0 when it raises none.
template <typename F>
qint32 errorOf(F&& call) {
    try {
        call();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

// A fresh register per test, on each engine in turn.
class DbTest : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override {
        OZAR_REQUIRE_ENGINE(GetParam());
        db_ = std::make_unique<TestDb>(GetParam());
    }
    Connection& conn() { return db_->conn(); }
    Provider provider() const { return GetParam(); }

    std::unique_ptr<TestDb> db_;
};

}  // namespace dbtest

