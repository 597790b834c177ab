// The desktop notification when a long search ends while the window is not the active one.
#include "ResultsWindow.h"

#include "DesktopNotice.h"
#include "PrivateBus.h"

#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono_literals;

struct WorthyCase {
    std::chrono::milliseconds run;
    bool active;
    bool worthy;
};

TEST(SearchNotice, OnlyForASearchOverTenSecondsThatEndsAway) {
    for (const WorthyCase& c : {WorthyCase{11s, false, true}, WorthyCase{10001ms, false, true},
                                WorthyCase{10s, false, false}, WorthyCase{2s, false, false},
                                WorthyCase{1h, true, false}}) {
        SCOPED_TRACE(c.run.count());
        EXPECT_EQ(CSearchDlg::NoticeWorthy(c.run, c.active), c.worthy);
    }
}

class SearchNoticeRun : public ResultsWindow {
protected:
    // Searches the temp folder as a search that started `ago` would end, with another window
    // active when `away`; the notifications the service got.
    const std::vector<FakeNotifications::Notice>& Search(std::chrono::seconds ago, bool away) {
        Dlg().show();
        if (away) {
            m_other.show();
            m_other.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&m_other));
        } else {
            Dlg().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
        }
        Dlg().m_core.m_saSearchPaths = {m_tmp.Path()};
        StartButton()->click();
        // The run's end is handled only once the test handles events.
        Dlg().m_searchStarted -= ago;
        EXPECT_TRUE(WaitIdle());
        // A notice, if one is sent, reaches the service after the run's end.
        QTest::qWait(100);
        return m_service->notices;
    }

    void SetUp() override {
#if defined(__SANITIZE_THREAD__)
        // Seen under it, a search beside a bus connection reports a race on the reporter's
        // data, all of it under the reporter's lock: Qt D-Bus and libdbus, not built with the
        // sanitizer, lose it the locks' order. The notice alone runs under it (DesktopNoticeTest).
        GTEST_SKIP() << "Qt D-Bus is not built with ThreadSanitizer";
#endif
        if (!m_bus.Error().empty())
            GTEST_SKIP() << m_bus.Error();
        m_service = std::make_unique<FakeNotifications>(m_bus.Connect());
        ASSERT_TRUE(m_service->Registered());
        Dlg().SetDesktopNotice(std::make_unique<CDesktopNotice>(m_bus.Connect()));
        m_tmp.WriteFile("a", "same");
        m_tmp.WriteFile("b", "same");
    }

    PrivateBus m_bus;
    std::unique_ptr<FakeNotifications> m_service;
    QWidget m_other;
};

TEST_F(SearchNoticeRun, ALongSearchEndingAwayGivesTheSummaryAndTheClickBringsTheWindowBack) {
    const auto notices = Search(11s, true);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Search Finished");
    EXPECT_EQ(notices[0].body.toStdString(), Status().substr(1));
    EXPECT_EQ(notices[0].app, "corvena");
    m_service->Click(FakeNotifications::kId);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
}

TEST_F(SearchNoticeRun, NoneForAShortSearchOrOneWatched) {
    EXPECT_TRUE(Search(0s, true).empty());
    EXPECT_TRUE(Search(11s, false).empty());
}

} // namespace
