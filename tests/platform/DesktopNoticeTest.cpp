// Desktop notifications through a session bus of the test's own, with a fake service.
#include "DesktopNotice.h"

#include "PrivateBus.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DesktopNotice, IsShownAndItsClickIsTold) {
    PrivateBus bus;
    if (!bus.Error().empty())
        GTEST_SKIP() << bus.Error();
    FakeNotifications service(bus.Connect());
    ASSERT_TRUE(service.Registered());
    CDesktopNotice notice(bus.Connect());
    QSignalSpy activated(&notice, &CDesktopNotice::Activated);

    notice.Show("Search Finished", "Duplicate Files: 2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.notices.empty(); }));
    const FakeNotifications::Notice& shown = service.notices[0];
    EXPECT_EQ(shown.summary, "Search Finished");
    EXPECT_EQ(shown.body, "Duplicate Files: 2");
    EXPECT_EQ(shown.icon, "corvena");
    EXPECT_EQ(shown.replaces, 0u);
    EXPECT_TRUE(shown.actions.contains("default"));

    // A click on another program's notification is not ours.
    service.Click(FakeNotifications::kId + 1);
    service.Click(FakeNotifications::kId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !activated.isEmpty(); }));
    EXPECT_EQ(activated.size(), 1);

    // The next one takes the place of the one before.
    notice.Show("Search Finished", "Duplicate Files: 3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.notices.size() == 2; }));
    EXPECT_EQ(service.notices[1].replaces, FakeNotifications::kId);
}

// No service on the bus, or no bus at all: nothing is shown, nothing waits, nothing is told.
TEST(DesktopNotice, WithoutAServiceNothingHappens) {
    PrivateBus bus;
    if (!bus.Error().empty())
        GTEST_SKIP() << bus.Error();
    CDesktopNotice notice(bus.Connect());
    CDesktopNotice unconnected(QDBusConnection(QStringLiteral("no such bus")));
    QSignalSpy activated(&notice, &CDesktopNotice::Activated);
    notice.Show("Search Finished", "Duplicate Files: 2");
    unconnected.Show("Search Finished", "Duplicate Files: 2");
    // A service that starts later and clicks a notification it never showed is no click on ours.
    FakeNotifications late(bus.Connect());
    ASSERT_TRUE(late.Registered());
    late.Click(FakeNotifications::kId);
    late.Click(0);
    QTest::qWait(100);
    EXPECT_TRUE(activated.isEmpty());
    EXPECT_TRUE(late.notices.empty());
}

} // namespace
