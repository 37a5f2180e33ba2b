/*
 * Creates a QCoreApplication before the first test unless one exists, and deletes its own after
 * the last, through an environment registered during static initialisation.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// Worker processes and Qt's SQL plugins want an application object.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    // QCoreApplication keeps referring to argc and argv, so they are members that outlive it.
    int argc_ = 1;
    char name_[32] = "test_platform_db";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
