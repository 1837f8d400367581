// The play session of tarvelle-cli: a dealt game played by commands read one a line.
#include "app/CliPlay.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/PlayerMoves.h"
#include "engine/SavedGames.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "engine/Undo.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Splits on whitespace as operator>> does, so a line of blanks gives no words and playSession
// skips it.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A card code of three digits, 001 to 108.
std::optional<int> cardCode(const std::string& text) {
    // Any value codeOf returns outside 1 to kCardCodes is refused.
    const int code = codeOf(text);
    if (code < 1 || code > kCardCodes) return std::nullopt;
    return code;
}

// Runs one session's commands against the engine state. Each line is dispatched on its first word
// and answered with "ok", "refused" or "error: ...". The class also keeps the result of the first
// game end it sees, because the engine's flags no longer show a win once the game has ended.
class Session {
public:
    Session(EngineState& state, std::ostream& out) : s_(state), out_(out) {}

    // w always has a first word, because playSession drops lines with no words before calling.
    void run(const std::string& line, const std::vector<std::string>& w) {
        const std::string& command = w[0];
        if (command == "save" || command == "open") return file(line, w);
        if (command == "move") return move(w);
        if (command == "click") return click(w);
        if (command == "select") return select(w);
        if (command == "dblclick" || command == "rclick") return automatic(w);
        if (command == "autoplay") return autoplay(w);
        if (command == "undo" || command == "redo") return step(w);
        if (command == "legal") return legal(w);
        if (command == "show") return show(w);
        if (command == "state") return state(w);
        // Unknown commands give an error line rather than "refused", so a script can tell a
        // mistyped command from a rejected move.
        error("unknown command " + command);
    }

private:
    void answer(bool ok) { out_ << (ok ? "ok" : "refused") << "\n"; }
    void error(const std::string& reason) { out_ << "error: " << reason << "\n"; }
    bool arguments(const std::vector<std::string>& w, size_t n, const char* usage) {
        // n counts the arguments after the command word, so "move CODE KEY" needs n = 2 and
        // exactly three words. One word more or fewer prints the usage instead.
        if (w.size() == n + 1) return true;
        error(std::string("usage: ") + usage);
        return false;
    }

    std::optional<int> card(const std::string& text) {
        auto code = cardCode(text);
        // The error is printed here and the empty optional is still returned, so callers simply
        // return.
        if (!code) error("not a card code: " + text);
        return code;
    }

    bool pile(const std::string& key) {
        // The key is only checked for parsing, and the original text is what gets passed on to the
        // move functions.
        if (parsePileKey(key)) return true;
        error("not a pile: " + key);
        return false;
    }

    void move(const std::vector<std::string>& w) {
        if (!arguments(w, 2, "move CODE KEY")) return;
        auto code = card(w[1]);
        if (!code || !pile(w[2])) return;
        noteResult(playerMove(s_, *code, w[2]));
    }

    void click(const std::vector<std::string>& w) {
        if (!arguments(w, 1, "click KEY") || !pile(w[1])) return;
        noteResult(playerClick(s_, w[1]));
    }

    void select(const std::vector<std::string>& w) {
        if (!arguments(w, 1, "select CODE")) return;
        auto code = card(w[1]);
        if (!code) return;
        noteResult(playerSelect(s_, *code));
    }

    void automatic(const std::vector<std::string>& w) {
        // Both commands share this handler, so the usage text is chosen by the command word.
        if (!arguments(w, 1, w[0] == "dblclick" ? "dblclick CODE" : "rclick CODE")) return;
        auto code = card(w[1]);
        if (!code) return;
        noteResult(w[0] == "dblclick" ? playerDoubleClick(s_, *code) : playerRightClick(s_, *code));
    }

    // The file is the rest of the line, so that a path may hold blanks.
    void file(const std::string& line, const std::vector<std::string>& w) {
        // The path is taken from the first occurrence of the command word onward and then trimmed.
        // For example, "save   my game.sav" gives "my game.sav".
        const std::string path(trim(std::string_view(line).substr(line.find(w[0]) + w[0].size())));
        if (path.empty()) return error("usage: " + w[0] + " FILE");
        if (w[0] == "save") {
            // An empty optional from saveGameTo means the save succeeded, while a value holds the
            // reason it failed.
            if (auto bad = saveGameTo(s_, path)) return error(*bad);
            return answer(true);
        }
        const LoadResult result = loadGame(s_, path, LoadMode::Open);
        // Any outcome other than Loaded leaves the current game in place. When no reason is given,
        // a default message says the game in progress was kept.
        if (result.outcome != LoadOutcome::Loaded)
            return error(result.reason.empty() ? std::string("the game in progress was kept") : result.reason);
        // The opened game's end is still to come.
        endSeen_ = false;
        lastWon_ = false;
        answer(true);
    }

    void autoplay(const std::vector<std::string>& w) {
        if (!arguments(w, 1, "autoplay on|off")) return;
        if (w[1] != "on" && w[1] != "off") return error("autoplay is on or off, not " + w[1]);
        s_.autoplayChecked = w[1] == "on";
        answer(true);
    }

    void step(const std::vector<std::string>& w) {
        if (!arguments(w, 0, w[0] == "undo" ? "undo" : "redo")) return;
        // The bool returned by undo or redo becomes "ok" or "refused".
        answer(w[0] == "undo" ? undo(s_) : redo(s_));
    }

    void legal(const std::vector<std::string>& w) {
        if (!arguments(w, 0, "legal")) return;
        // The output has two blocks, each closed by a line holding a single dot. The first lists
        // card moves as "CODE KEY", and the second lists clicks and selects written as commands a
        // script can send back.
        for (const LegalMove& m : legalMoves(s_)) out_ << codeText(m.card) << " " << m.key << "\n";
        out_ << ".\n";
        for (const std::string& key : legalClicks(s_)) out_ << "click " << key << "\n";
        for (int code : legalSelects(s_)) out_ << "select " << codeText(code) << "\n";
        out_ << ".\n";
    }

    void show(const std::vector<std::string>& w) {
        if (!arguments(w, 0, "show")) return;
        for (const std::string& line : buildSnapshot(s_)) out_ << line << "\n";
        out_ << ".\n";
    }

    void state(const std::vector<std::string>& w) {
        if (!arguments(w, 0, "state")) return;
        // After the end, the Won flag alone would print N for a won game, so the result noted at
        // the end is used instead.
        const bool won = s_.flags[Flag::Won] || (s_.flags[Flag::Ended] && lastWon_);
        out_ << "won=" << (won ? "Y" : "N") << " score=" << currentScore(s_) << " deals=" << s_.catalogue.dealsMade()
             << " moves=" << s_.catalogue.movesMade() << " undo=" << s_.undoLog.stepCount()
             << " redo=" << s_.redoLog.stepCount() << "\n";
    }

    // The end of a won game clears the won flag; the session remembers the result.
    void noteResult(bool ok) {
        // Only the first end is noted, so winTest is read at the moment the game ended and later
        // commands do not change the stored result.
        if (s_.flags[Flag::Ended] && !endSeen_) {
            endSeen_ = true;
            lastWon_ = winTest(s_);
        }
        answer(ok);
    }

    EngineState& s_;
    std::ostream& out_;
    bool endSeen_ = false;
    bool lastWon_ = false;
};

}  // namespace

int playSession(EngineState& state, std::istream& in, std::ostream& out) {
    // Autoplay starts off in each session, and only the autoplay command turns it on.
    state.autoplayChecked = false;
    // Double and right clicks move by the program's default settings, whatever CFG.DAT says.
    state.settings.put(setting::DoubleClickToFoundations, "Y");
    state.settings.put(setting::DoubleClickToTableaus, "N");
    state.settings.put(setting::RightClickToFoundations, "Y");
    state.settings.put(setting::RightClickToTableaus, "Y");
    Session session(state, out);
    for (std::string line; std::getline(in, line);) {
        // A trailing carriage return is dropped so that input with CRLF line ends parses the same
        // as plain LF input.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        session.run(line, words);
        // Output is flushed after each command, so a script driving the tool through a pipe sees
        // each reply before it sends the next line.
        out.flush();
    }
    // Always returns 0, because errors in individual commands are reported on out rather than
    // through the status.
    return 0;
}

}  // namespace tarvelle
