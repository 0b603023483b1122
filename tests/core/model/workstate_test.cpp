// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/model/workstate.h"

namespace divoziz {
namespace {

// A stop can be asked for only while the work runs, and a new start forgets an old request.
TEST(WorkState, StopRequestsBelongToOneCourseOfWork)
{
    WorkState state;
    int changes = 0;
    QObject::connect(&state, &WorkState::changed, [&changes] { ++changes; });

    state.requestStop();
    EXPECT_FALSE(state.isStopRequested()) << "nothing runs";
    state.start();
    EXPECT_TRUE(state.isRunning());
    EXPECT_FALSE(state.isWorking()) << "no step counted yet";
    state.setProgress(3, 10);
    EXPECT_TRUE(state.isWorking());
    EXPECT_EQ(state.done(), 3);
    EXPECT_EQ(state.total(), 10);
    state.requestStop();
    state.requestStop();
    EXPECT_TRUE(state.isStopRequested());
    state.finish();
    EXPECT_FALSE(state.isRunning());
    EXPECT_FALSE(state.isWorking());
    EXPECT_FALSE(state.isStopRequested());
    state.setProgress(5, 10);
    EXPECT_FALSE(state.isWorking()) << "a report after the end starts nothing";
    state.start();
    EXPECT_FALSE(state.isStopRequested());
    EXPECT_EQ(state.done(), 0);
    // start, progress, one stop request, finish, start: the second request and the late report
    // changed nothing.
    EXPECT_EQ(changes, 5);
}

} // namespace
} // namespace divoziz
