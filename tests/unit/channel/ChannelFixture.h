#pragma once
// A channel on virtual time, talking to a scripted router, with a host that records what the
// channel did to its timers and a log that tests can read.
#include "channel/Channel.h"
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"
#include "platform/Threads.h"
#include "platform/http/ScriptedHttp.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class FakeChannelHost : public channel::ChannelHost {
  public:
    bool closing() const override { return closingFlag; }
    std::string currentDHCPServer() const override { return dhcpServer; }
    channel::PausedTimers pauseTimers() override {
        ++pauses;
        const channel::PausedTimers paused = running;
        running = {};
        return paused;
    }
    void resumeTimers(const channel::PausedTimers& paused) override {
        ++resumes;
        running = paused;
    }

    std::atomic<bool> closingFlag{false};
    std::string dhcpServer = "192.168.8.1";
    channel::PausedTimers running{true, true};
    int pauses = 0;
    int resumes = 0;
};

class ChannelTest : public ::testing::Test {
  protected:
    ChannelTest() : channel(host, setup()) {}
    ~ChannelTest() override { kit::headless().reset(); }

    channel::ChannelSetup setup() {
        channel::ChannelSetup s;
        s.routerHost = "router.test";
        s.httpClients = http.factory();
        s.log = [this](const std::string& line) {
            platform::ScopedLock hold(logLock);
            logLines.push_back(line);
        };
        return s;
    }

    std::vector<std::string> log() {
        platform::ScopedLock hold(logLock);
        return logLines;
    }
    bool logged(const std::string& line) {
        for (const std::string& l : log())
            if (l == line) return true;
        return false;
    }
    // The command as sent: the query of the main path, or the body posted on the settings path.
    static std::string commandText(const platform::HttpRequest& request) {
        return request.body.empty() ? request.url : request.url + "?" + request.body;
    }
    std::string lastUrl() const {
        const auto requests = http.requests();
        return requests.empty() ? std::string() : requests.back().url;
    }

    kit::testing::VirtualTime time;
    platform::ScriptedHttp http;
    FakeChannelHost host;
    platform::Lock logLock;
    std::vector<std::string> logLines;
    channel::Channel channel;
};
