#pragma once

namespace http {

// Translations between what libcurl asks of a socket and the run loop's watches (see
// foundation::FdWatch), both ways.

// What to watch a socket for when curl asks for `action` (CURL_POLL_IN, _OUT, _INOUT, _NONE or
// _REMOVE). 0 when curl waits for nothing on it: the socket is not to be watched then, since the
// run loop's watches are level-triggered and report errors and hang-ups whatever was asked, so
// any watch left on it would fire on every turn.
unsigned watchedEvents(int action);

// What to tell curl (CURL_CSELECT_IN, _OUT, _ERR) of a socket the run loop found `ready`.
int curlSelectEvents(unsigned ready);

}  // namespace http
