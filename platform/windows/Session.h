// The desktop session's end (the user logs out or shuts the computer down): the session manager
// asks the program first whether it may end, and a program with unsaved work asks its user and may
// keep the session going.
#pragma once

#include <functional>

// Answers whether the program may end with the session; it may ask its user. The application's
// (one handler; none: the program may always end).
using TEndSessionQuery = std::function<bool()>;
TEndSessionQuery SetEndSessionQuery(TEndSessionQuery Query);

// The session manager's request as the window system hands it on. Where the user may be asked
// (Interaction), the query is asked, and a query that raises keeps the session; where not, nothing
// is asked. Answers whether the session may end; false cancels the log-out.
bool QueryEndSession(bool Interaction);
