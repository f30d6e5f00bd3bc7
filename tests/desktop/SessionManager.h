// A session manager of the desktop tests' own (the X session management protocol over ICE, through
// libSM): the program under test, given its address in SESSION_MANAGER, registers with it as with
// a desktop's, and a test ends the session through it as a log-out does. It runs on a thread of
// its own, as the program blocks on it while it starts.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class SessionManager {
 public:
  // Listens for clients; throws when it cannot.
  SessionManager();
  ~SessionManager();
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  // SESSION_MANAGER's value for the program.
  const std::string& Address() const { return FAddress; }
  // Whether a client has registered, once one has; false after the time-out.
  bool WaitForClient();

  // How the client answered the last request to save itself.
  struct Answer {
    bool Asked = false;      // it asked to interact with its user (and was let)
    bool Cancelled = false;  // it cancelled the session's end
    bool Done = false;       // it told that it had saved itself
  };
  // Asks the client to save itself for the session's end, its user may be asked (a log-out).
  void EndSession();
  // The answer, once the client has told it is done (Done false after the time-out). A cancelled
  // end is told to the client as cancelled, so that it goes on as before.
  Answer WaitForAnswer();

 private:
  struct Callbacks;
  void Run();
  void Wake();
  void Drop(void* Connection);  // IceConn

  std::string FAddress;
  int FWakePipe[2] = {-1, -1};
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FStopping = false;
  bool FEndRequested = false;
  bool FRegistered = false;
  Answer FAnswer;
  void* FClient = nullptr;  // SmsConn
  int FListenCount = 0;
  void* FListenObjs = nullptr;  // IceListenObj*
  std::thread FThread;
};
