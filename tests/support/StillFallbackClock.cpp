// In every test program the clock read while no test has set one is a virtual clock that stands
// still (time 0, a fixed wall clock), never the OS clock: a test that forgot its clock stays
// repeatable instead of reading the machine's time.
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/time/Time.hpp"

namespace {

class StillFallbackClock : public ::testing::Environment {
public:
    void SetUp() override { engine::Time::setFallbackClock(&clock_); }
    void TearDown() override { engine::Time::setFallbackClock(nullptr); }

private:
    engine::VirtualClock clock_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new StillFallbackClock);

}  // namespace
