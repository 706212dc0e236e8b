/*
 * Sends each line, with the utility's prefix, to the output set at start-up; with none set, lines
 * are dropped.
 */
#include "shell/DebugLog.h"

#include "platform/DebugOutput.h"

namespace {
platform::DebugOutput* logOutput = nullptr;
}

void setDebugLogOutput(platform::DebugOutput* output) {
    logOutput = output;
}

void DebugLog(const std::string& text) {
    if (logOutput) logOutput->writeLine(kDebugLogPrefix + text);
}
