/*
 * Builds the text --help prints: the usage line, the options and the fixed commands, then one line
 * for each entry of the command table, followed for commands that write by the keys WritableKeys
 * gives, and finally the text on sets, output and exit statuses. The command lines are padded to
 * the same column as the options above them.
 */
#include "Usage.h"

#include "Commands.h"

#include <cstdio>

// main prints this alone on standard error after a parse error, and HelpText puts it on the help's
// first line.
std::string UsageLine() {
    return "usage: linkdesk-cli [OPTIONS] COMMAND [KEY=VALUE ...]   (linkdesk-cli --help)";
}

namespace {

// Starts with a newline so it begins on the line after the usage line; descriptions start at
// column 24, the column the command-table lines are padded to.
const char* const kOptions = R"(
Options may come before or after the command; "--" ends them.
  --router HOST[:PORT]  the router (default qx410zkp.router, or $LINKDESK_ROUTER)
  --download-server HOST[:PORT]
                        the firmware download server (default download.norvane.com, or
                        $LINKDESK_DOWNLOAD_SERVER)
  --code CODE           log in with the 8-digit supervisor code first
  --code-file FILE      the same, the code read from the first line of FILE
  --token TOKEN         use a session: the line "login" printed, or its bare value
  --token-file FILE     the same, the token read from the first line of FILE
  --verbose             the channel's log lines on standard error
  -h, --help            this text
  --version             the version
A code or token given on the command line wins over $LINKDESK_CODE and $LINKDESK_TOKEN (prefer
those or the files: other users can see command lines); with both in the environment the code
wins, since a kept token may have expired. Without any, commands fail as not logged in.

Commands:
  login                 log in and print the session token
  scan                  start a scan, wait for it and print the networks found
  firmware-check        ask the download server for newer firmware; fetch it into $TMPDIR
                        (or /tmp; %TEMP% on Windows) and print its path
  firmware-upload FILE  check FILE's header, upload it to the router ("progress SENT/TOTAL"
                        lines on standard error), then keep asking through its restart until
                        it takes the code again with the new version or the time the image
                        allows is over; "seen" says what it last answered (needs the
                        supervisor code)
)";

// Appended after the command-table lines.
const char* const kTail = R"(
Every set reads its section from the router first and changes only the keys given, so
"set_private wl_ssid=Home" keeps the security and the key; when that read fails or comes back
incomplete nothing is sent (exit 1). A key the command would not send with the settings it ends
up with is refused (exit 2): wl_key without encryption, a WAN key of another connection type,
mac2 to mac5 without the slots before them or under manual cloning (which sends mac1 only). Lists change by position (N from 1); their count keys shorten or lengthen them.
set_notification, wlc_connect, wlc_disconnect and modify_wlprofile send exactly the pairs given.
wl_key of set_private sets the key that wl_encrypt selects; wl_keyIndex follows wl_encrypt.
Texts are UTF-8; the router keeps them in its Western code page, so characters beyond it are
refused.

Output: a get prints its section as one JSON object (UTF-8) on standard output; other commands
print nothing. The firmware commands print {"outcome": KEY, "text": ...}: the utility's message
for the outcome (its catalogue key and English text). Failures print one line "linkdesk-cli: ..."
with the reason on standard error.

Exit status:
  0  success
  1  the router refused the command or gave a bad reply
  2  usage: unknown command, option or key, or a value that does not fit
  3  the router refused the supervisor code
  4  not logged in, or the session expired: log in again
  5  the router cannot be reached (no connection, time-out, connection lost)
)";

// Joins the section's writable keys with single spaces, for the "keys:" line under a command.
std::string keysOf(const CliCommand& command) {
    std::string keys;
    for (const std::string& key : WritableKeys(command.writes))
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

} // namespace

// The command table is walked from CommandsBegin to CommandsEnd, so the help follows its order.
std::string HelpText() {
    std::string text = UsageLine() + "\n" + kOptions;
    for (const CliCommand* c = CommandsBegin(); c != CommandsEnd(); ++c) {
        char line[160];
        // Two spaces plus an action padded to 21 characters plus one space puts the summary at
        // column 24, under the option descriptions; snprintf cuts anything past 159 characters.
        std::snprintf(line, sizeof line, "  %-21s %s\n", c->action, c->summary);
        text += line;
        // Only commands whose writes names a section get a keys line, indented six spaces under
        // the command.
        if (c->writes != Section::None) text += "      keys: " + keysOf(*c) + "\n";
    }
    return text + kTail;
}
