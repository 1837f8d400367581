// The host of the command-line tool: the engine's messages go to standard
// error, questions are answered yes, advice boxes are not ticked.
#pragma once

#include <chrono>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/HeadlessHost.h"

namespace tarvelle {

class CliHost : public HeadlessHost {
public:
    MessageAnswer showMessage(MessageKind kind, std::string_view title, std::string_view text,
                              MessageButtons buttons) override {
        std::string line(text);
        for (char& c : line)
            if (c == '\r') c = ' ';
        std::cerr << "tarvelle-cli: " << line << "\n";
        return HeadlessHost::showMessage(kind, title, text, buttons);
    }
    bool showAdviceBox(std::string_view, int) override { return false; }

    // The real clock and date, for a game whose end is recorded; otherwise
    // time stands still and every run gives the same output.
    void useLiveClock() { live_ = true; }
    std::uint32_t tickCount() const override {
        if (!live_) return HeadlessHost::tickCount();
        using namespace std::chrono;
        return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    LocalTime localTime() const override {
        if (!live_) return HeadlessHost::localTime();
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        return LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    }

private:
    bool live_ = false;
};

// Says what went wrong on standard error; the tool then exits with status 2.
inline int cliFailure(const std::string& message) {
    std::cerr << "tarvelle-cli: " << message << "\n";
    return 2;
}

}  // namespace tarvelle
