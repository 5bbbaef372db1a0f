#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rmx_env.h"

namespace {

// Built during static initialisation, like the program's data object, which loads
// the fastener catalogues from the private data folder before main runs.
struct ReadsPrivatePathWhenConstructed {
    std::string seen;
    ReadsPrivatePathWhenConstructed() : seen(CurOb_Privat_Datapath()) {}
};

ReadsPrivatePathWhenConstructed g_static_reader;

} // namespace

TEST(StaticInit, PrivateDatapathAnswersBeforeMain) {
    const char* env = std::getenv(RMX_PRIVAT_DATAPATH_ENV);
    ASSERT_NE(env, nullptr) << "the test registration sets " << RMX_PRIVAT_DATAPATH_ENV;
    EXPECT_EQ(g_static_reader.seen, std::string("/j7/static-init/privat"));
    EXPECT_EQ(g_static_reader.seen, env);
}
