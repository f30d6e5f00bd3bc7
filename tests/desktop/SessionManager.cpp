// The desktop tests' session manager: libSM's manager side on listening ICE sockets, served by one
// thread (neither library is made for several), which the test's thread asks through a pipe.
#include "SessionManager.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// The manager the callbacks serve: libSM is given its manager's data once per process.
SessionManager* Current = nullptr;

// Host check handed to libSM and to each listening socket: it lets a client on any host connect.
Bool AnyHost(char*) { return True; }

// ICE's own handlers end the process on a broken connection; the test goes on and fails instead.
void IgnoreIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
void IgnoreIceIOError(IceConn) {}
void IgnoreSmsError(SmsConn, Bool, int, unsigned long, int, int, SmPointer) {}

}  // namespace

// libSM's manager callbacks. They reach the manager through Current, because no manager data is
// set for them.
struct SessionManager::Callbacks {
  // Takes every callback group, so no client message goes unanswered, and returns 1 to accept the
  // client.
  static Status NewClient(SmsConn, SmPointer, unsigned long* Mask, SmsCallbacks* Calls, char**) {
    *Mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    Calls->register_client.callback = Register;
    Calls->interact_request.callback = InteractRequest;
    Calls->interact_done.callback = InteractDone;
    // A client's own request to save is ignored: saves start only from EndSession.
    Calls->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
    // Phase 2 is granted at once, so a client asking for it finishes its save without waiting.
    Calls->save_yourself_phase2_request.callback = [](SmsConn C, SmPointer) { SmsSaveYourselfPhase2(C); };
    Calls->save_yourself_done.callback = SaveYourselfDone;
    Calls->close_connection.callback = Close;
    // Properties are not kept, only freed: libSM hands their memory to the manager.
    Calls->set_properties.callback = [](SmsConn, SmPointer, int Count, SmProp** Props) {
      for (int i = 0; i < Count; ++i) SmFreeProperty(Props[i]);
      free(Props);
    };
    Calls->delete_properties.callback = [](SmsConn, SmPointer, int Count, char** Names) {
      for (int i = 0; i < Count; ++i) free(Names[i]);
      free(Names);
    };
    Calls->get_properties.callback = [](SmsConn C, SmPointer) { SmsReturnProperties(C, 0, nullptr); };
    return 1;
  }
  // The previous ID is dropped and a new one is generated on every registration. Recording the
  // connection wakes WaitForClient.
  static Status Register(SmsConn Conn, SmPointer, char* PreviousId) {
    free(PreviousId);
    char* id = SmsGenerateClientID(Conn);
    const Status status = SmsRegisterClientReply(Conn, id);
    free(id);
    std::lock_guard lock(Current->FMutex);
    Current->FClient = Conn;
    Current->FRegistered = true;
    Current->FChanged.notify_all();
    return status;
  }
  // Records that the client asked to interact, for example to put a question to the user, and
  // grants it at once. The lock is released before the libSM call.
  static void InteractRequest(SmsConn Conn, SmPointer, int) {
    {
      std::lock_guard lock(Current->FMutex);
      Current->FAnswer.Asked = true;
    }
    SmsInteract(Conn);
  }
  // Kept until SaveYourselfDone, which passes it on to the client and to the test.
  static void InteractDone(SmsConn, SmPointer, Bool CancelShutdown) {
    std::lock_guard lock(Current->FMutex);
    Current->FAnswer.Cancelled = CancelShutdown;
  }
  // The answer is marked done and the waiting test woken before the client hears the cancellation.
  // A cancelled shutdown is reported back, so the client keeps running.
  static void SaveYourselfDone(SmsConn Conn, SmPointer, Bool) {
    bool cancelled = false;
    {
      std::lock_guard lock(Current->FMutex);
      cancelled = Current->FAnswer.Cancelled;
      Current->FAnswer.Done = true;
      Current->FChanged.notify_all();
    }
    if (cancelled) SmsShutdownCancelled(Conn);
  }
  // FRegistered stays true after a goodbye: WaitForClient answers once any client has registered.
  static void Close(SmsConn Conn, SmPointer, int Count, char** Reasons) {
    SmFreeReasons(Count, Reasons);
    SmsCleanUp(Conn);
    std::lock_guard lock(Current->FMutex);
    Current->FClient = nullptr;
  }
};

SessionManager::SessionManager() {
  // Runs once per process. If it fails, this and every later construction throws.
  static const bool initialised = [] {
    IceSetErrorHandler(IgnoreIceError);
    IceSetIOErrorHandler(IgnoreIceIOError);
    SmsSetErrorHandler(IgnoreSmsError);
    char error[256] = "";
    return SmsInitialize("quorin-tests", "1.0", Callbacks::NewClient, nullptr, AnyHost, sizeof error, error) != 0;
  }();
  if (!initialised) throw std::runtime_error("the session manager protocol could not be set up");
  char error[256] = "";
  IceListenObj* listen = nullptr;
  if (!IceListenForConnections(&FListenCount, &listen, sizeof error, error))
    throw std::runtime_error(std::string("the session manager cannot listen: ") + error);
  FListenObjs = listen;
  // Accepts connections from any host on every socket ICE opened.
  for (int i = 0; i < FListenCount; ++i) IceSetHostBasedAuthProc(listen[i], AnyHost);
  char* address = IceComposeNetworkIdList(FListenCount, listen);
  FAddress = address;
  free(address);
  // Non-blocking, so Wake never stalls and Run's drain loop ends once the pipe is empty.
  if (pipe2(FWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the session manager");
  // Set before the thread starts, so callbacks on it always find this manager.
  Current = this;
  FThread = std::thread([this] { Run(); });
}

SessionManager::~SessionManager() {
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  Wake();
  // Joined before the listen objects are freed, so Run never polls closed sockets.
  FThread.join();
  IceFreeListenObjs(FListenCount, static_cast<IceListenObj*>(FListenObjs));
  close(FWakePipe[0]);
  close(FWakePipe[1]);
  Current = nullptr;
}

void SessionManager::Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(FWakePipe[1], &byte, 1);
}

// Waits at most 30 s; false means no client registered in that time.
bool SessionManager::WaitForClient() {
  std::unique_lock lock(FMutex);
  return FChanged.wait_for(lock, std::chrono::seconds(30), [&] { return FRegistered; });
}

void SessionManager::EndSession() {
  {
    std::lock_guard lock(FMutex);
    FEndRequested = true;
    // Clearing the answer keeps a previous round's Done from ending the next WaitForAnswer early.
    FAnswer = Answer{};
  }
  Wake();
}

SessionManager::Answer SessionManager::WaitForAnswer() {
  std::unique_lock lock(FMutex);
  // After 30 s the answer is returned as it stands, so callers must check Done.
  FChanged.wait_for(lock, std::chrono::seconds(30), [&] { return FAnswer.Done; });
  return FAnswer;
}

void SessionManager::Run() {
  auto* listen = static_cast<IceListenObj*>(FListenObjs);
  std::vector<IceConn> connections;
  for (;;) {
    // The poll set is rebuilt each round: the pipe first, then listeners, then connections. The
    // index arithmetic below depends on this order.
    std::vector<pollfd> fds{{FWakePipe[0], POLLIN, 0}};
    for (int i = 0; i < FListenCount; ++i) fds.push_back({IceGetListenConnectionNumber(listen[i]), POLLIN, 0});
    for (IceConn c : connections) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
    // The 200 ms limit lets stop and end requests be seen even without a wake byte.
    poll(fds.data(), fds.size(), 200);
    char drained[16];
    while (read(FWakePipe[0], drained, sizeof drained) > 0) {
    }
    SmsConn endFor = nullptr;
    {
      std::lock_guard lock(FMutex);
      if (FStopping) break;
      // An end request stays pending until a client has registered.
      if (FEndRequested && FClient) {
        FEndRequested = false;
        endFor = static_cast<SmsConn>(FClient);
      }
    }
    // Asks for a full save with shutdown, letting the client interact.
    if (endFor) SmsSaveYourself(endFor, SmSaveBoth, True, SmInteractStyleAny, False);
    for (int i = 0; i < FListenCount; ++i)
      if (fds[size_t(1 + i)].revents & POLLIN) {
        IceAcceptStatus status;
        if (IceConn c = IceAcceptConnection(listen[i], &status)) connections.push_back(c);
      }
    for (size_t i = 0; i < connections.size(); ++i) {
      if (!(fds[size_t(1 + FListenCount) + i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      if (IceProcessMessages(connections[i], nullptr, nullptr) != IceProcessMessagesSuccess) {
        Drop(connections[i]);
        connections[i] = nullptr;
      }
    }
    // Broken connections are nulled inside the loop, so positions stay aligned with fds, and
    // removed only afterwards.
    std::erase(connections, nullptr);
  }
  for (IceConn c : connections) Drop(c);
}

// A connection that broke or is no longer wanted, with the client on it (a program that was
// stopped never says goodbye).
void SessionManager::Drop(void* Connection) {
  auto* ice = static_cast<IceConn>(Connection);
  {
    std::lock_guard lock(FMutex);
    if (FClient && SmsGetIceConnection(static_cast<SmsConn>(FClient)) == ice) {
      SmsCleanUp(static_cast<SmsConn>(FClient));
      FClient = nullptr;
    }
  }
  // With negotiation off, the close does not wait for the peer to agree.
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
}
