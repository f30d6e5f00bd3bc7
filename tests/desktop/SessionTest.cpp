// The desktop session's end as a log-out brings it, through a session manager the program has
// registered with: with 达标成绩录入 holding a result, the program asks "数据已更改，需要保存吗？"
// first; 是 keeps the result and cancels the log-out, 否 lets the session end.
#include "DesktopFixture.h"
#include "SessionManager.h"

namespace {

class SessionEnd : public DesktopTest {
 protected:
  void SetUp() override {
    ProgramEnvironment = {{"SESSION_MANAGER", Manager.Address()}, {"ICEAUTHORITY", FilePath("iceauthority")}};
    DesktopTest::SetUp();
  }
  // Ends the session and answers the program's question with Keys; how the program answered the
  // session manager.
  SessionManager::Answer EndSessionAnswering(const std::vector<std::string>& Keys) {
    const std::vector<XWindowId> before = X.Clients();
    Manager.EndSession();
    const XWindowId question = WaitForNewWindow(before);
    EXPECT_NE(question, 0u) << "the log-out asked nothing";
    if (!question) return Manager.WaitForAnswer();
    EXPECT_EQ(X.Title(question), "信息提示");
    EXPECT_TRUE(WaitForActive(question));
    for (const std::string& key : Keys) X.Key(key);
    EXPECT_TRUE(WaitUntil([&] { return !X.IsShown(question); }));
    return Manager.WaitForAnswer();
  }

  SessionManager Manager;
};

TEST_F(SessionEnd, ALogOutAsksAboutPendingResultsAndIsCancelledWhenTheyAreKept) {
  ASSERT_TRUE(Manager.WaitForClient()) << "the program did not register with the session manager";
  LogOn();
  const XWindowId entry = OpenEntryWithAResult();
  ASSERT_NE(entry, 0u);
  X.Key("Return");  // skips the exempt 李二
  ASSERT_TRUE(WaitForNoWindow("信息提示"));

  const SessionManager::Answer kept = EndSessionAnswering({"Return"});  // 是, the default
  EXPECT_TRUE(kept.Done && kept.Asked);
  EXPECT_TRUE(kept.Cancelled) << "the log-out went on";
  EXPECT_TRUE(X.IsShown(entry));

  const SessionManager::Answer dropped = EndSessionAnswering({"Tab", "Return"});  // 否
  EXPECT_TRUE(dropped.Done && dropped.Asked);
  EXPECT_FALSE(dropped.Cancelled) << "the log-out was cancelled";
}

}  // namespace
