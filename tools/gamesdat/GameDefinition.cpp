// Game definition files: one short, readable file per game, compiled into the
// stored form of GAMES.DAT and decoded back from it.
#include "tools/gamesdat/GameDefinition.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/GamesFile.h"
#include "engine/RuleTable.h"
#include "engine/Scoring.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle::gamedefs {

namespace {

// Turns a short text definition of one game into a GameDefinition and back, and packs a list of
// definitions into the sectioned GAMES.DAT text or unpacks it. parseDefinition checks a file line
// by line and holds back multi-value rules until the pile counts are known. It then checks the
// value ranges and the highest score against the engine's scoring. formatDefinition writes the
// text form that parseDefinition reads. encodeGamesDat writes, in id order, a game list, one rule
// line per parameter with a value column for each game that is not hidden, and the group lists;
// decodeGamesDat reads them back at the same fixed offsets.
constexpr int kLastStoredParameter = kRuleCount - 1;
// The first line of every encoded GAMES.DAT, ahead of [Sect1].
constexpr std::string_view kPreamble = "Tarvelle rule file: the game list, the rule columns and the game groups.";

// Words for the four group values.
struct GroupWords {
    // The rule index the words belong to; callers match it against a parameter's first index.
    int index;
    std::vector<std::string_view> words;  // word i stands for value i
};

// Built once on first use; kRanges bounds each of these parameters to one less than its word
// count, so every stored value has a word.
const std::vector<GroupWords>& groupWords() {
    static const std::vector<GroupWords> words{
        {rule::GroupTime, {"long", "medium", "quick"}},
        {rule::GroupDifficulty, {"easy", "medium", "hard"}},
        {rule::GroupSkill, {"difficult", "mostly_skill", "moderate", "mostly_chance", "chance_only"}},
        {rule::GroupChance, {"very_high", "high", "medium", "low", "very_low"}},
    };
    return words;
}

// A linear search; nullptr for any parameter without words, so callers fall back to plain numbers.
const GroupWords* groupWordsOf(int index) {
    for (const auto& g : groupWords())
        if (g.index == index) return &g;
    return nullptr;
}

// Limits of the values that the stored form and the engine can take.
struct Range {
    int index;
    int low, high;
};

constexpr Range kRanges[] = {
    {rule::Foundations, 0, 16},
    {rule::TableauPiles, 0, 28},
    {rule::Reserves, 0, 8},
    {rule::StockPiles, 0, 2},
    {rule::SecondWastePiles, 0, 1},
    {rule::DeckCards, 1, 104},
    {rule::Jokers, 0, 4},
    {rule::GroupTime, 0, 2},
    {rule::GroupDifficulty, 0, 2},
    {rule::GroupSkill, 0, 4},
    {rule::GroupChance, 0, 4},
    {rule::StockStyle, 0, 134},
    {rule::FoundationStyle, 0, 134},
    {rule::TableauStyle, 0, 134},
    {rule::ReserveStyle, 0, 134},
    {rule::SecondWasteStyle, 0, 134},
    {rule::StockRow, 0, 9},
    {rule::FoundationRow, 0, 9},
    {rule::TableauRow, 0, 9},
    {rule::ReserveRow, 0, 9},
    {rule::SecondWasteRow, 0, 9},
    {rule::DiscardClosedByKing, 0, 1},
    {rule::WonWhenTableauCleared, 0, 1},
};

// How many piles a list rule covers, taken from the game's own counts; a rule tied to no pile
// group counts as one, so a one-value list fills only the first slot.
int pileCountOf(const std::array<int, kRuleCount>& values, PileGroup group) {
    switch (group) {
        case PileGroup::Foundations: return values[rule::Foundations];
        case PileGroup::Tableau: return values[rule::TableauPiles];
        case PileGroup::Reserves: return values[rule::Reserves];
        case PileGroup::None: return 1;
    }
    return 1;
}

std::string where(std::string_view source, int line) {
    return std::string(source) + ":" + std::to_string(line) + ": ";
}

// Splits on any whitespace, so runs of blanks give no empty words and an all-blank value gives an
// empty vector.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A value by name: a number, or a group word.
std::optional<long long> valueOf(const RuleName& name, std::string_view word) {
    // Group words are tried first, and only for the four group parameters; a word's position is
    // its value, so moderate gives 2 for GroupSkill.
    if (const GroupWords* g = groupWordsOf(name.first)) {
        for (size_t i = 0; i < g->words.size(); ++i)
            if (word == g->words[i]) return static_cast<long long>(i);
    }
    auto v = parseInteger(word);
    // Words starting with 0x or $ are refused whatever parseInteger makes of them, so definitions
    // hold decimal numbers.
    if (!v || word.starts_with("0x") || word.starts_with("$") || word.starts_with(" ")) return std::nullopt;
    return *v;
}

// Sized to the 50-character name field of a [Sect1] line; a trailing space would be lost, because
// the encoded line and the decoded field are both trimmed on the right.
bool isStorableName(std::string_view name) {
    if (name.empty() || name.size() > 50 || name.front() == ' ' || name.back() == ' ') return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 32 && c <= 126; });
}

// The label of a [Sect2] line: the parameter's name, with the pile number in a block.
std::string ruleLabel(int index) {
    // For a block whose first index is 20, index 22 gets the name plus #3; the label is then cut
    // or padded to exactly 11 characters so the value columns line up.
    std::string label;
    if (const RuleName* n = ruleNameOf(index)) {
        label = std::string(n->name);
        if (n->count > 1) label += "#" + std::to_string(index - n->first + 1);
    } else {
        label = "p" + std::to_string(index);
    }
    if (label.size() > 11) label = label.substr(0, 11);
    label.resize(11, ' ');
    return label;
}

}  // namespace

// The list's values come first, then its last value repeated up to the pile count, then zeros.
// Example: list {3,1} with 4 piles and a block of 8 gives filled = min(8, max(4,2)) = 4, so
// {3,1,1,1,0,0,0,0}. A list longer than the pile count is kept whole up to blockSize, and an empty
// list gives all zeros.
std::vector<int> expandList(const std::vector<int>& list, int pileCount, int blockSize) {
    std::vector<int> out(static_cast<size_t>(blockSize), 0);
    const int filled = std::min(blockSize, std::max(pileCount, static_cast<int>(list.size())));
    for (int i = 0; i < filled && !list.empty(); ++i)
        out[static_cast<size_t>(i)] = i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : list.back();
    return out;
}

// Stops at the first problem, setting error.message with the source and line and returning
// nullopt.
std::optional<GameDefinition> parseDefinition(std::string_view text, std::string_view source, Error& error) {
    GameDefinition game;
    game.source = std::string(source);
    // Before the first section header only blank lines and comments are allowed; any key there
    // fails.
    enum class Part { None, Game, Rules, Help } part = Part::None;
    // One set for all sections, so a key may appear once in the whole file, whichever section
    // holds it.
    std::set<std::string> seen;
    // A multi-value rule and its line, expanded only after the loop because the pile counts it
    // depends on may come later in the file.
    struct PendingList {
        const RuleName* name;
        std::vector<int> values;
        int line;
    };
    std::vector<PendingList> lists;
    std::vector<std::string> help;
    bool sawId = false, sawName = false, sawType = false;
    int lineNumber = 0;
    // Returns nullopt so each check can end the parse with return fail(...); it reads lineNumber
    // when it is called.
    auto fail = [&](const std::string& message) {
        error.message = where(source, lineNumber) + message;
        return std::nullopt;
    };

    for (const std::string& raw : files::splitLines(text)) {
        ++lineNumber;
        std::string_view line = trim(raw);
        // Help keeps every line as written apart from trailing blanks, comments and blank lines
        // included, until a [game] or [rules] header; a further [help] line stays as text.
        if (part == Part::Help && line != "[game]" && line != "[rules]") {
            help.push_back(std::string(trimRight(raw)));
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (line == "[game]") { part = Part::Game; continue; }
        if (line == "[rules]") { part = Part::Rules; continue; }
        if (line == "[help]") { part = Part::Help; continue; }
        if (line.front() == '[') return fail("unknown section " + std::string(line));
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected key = value");
        const std::string key(trim(line.substr(0, eq)));
        const std::string value(trim(line.substr(eq + 1)));
        if (!seen.insert(key).second) return fail("the key " + key + " is given twice");

        if (part == Part::Game) {
            if (key == "id") {
                auto v = parseInteger(value);
                // The digits check shuts out negative numbers, which the upper limit alone would
                // let through.
                if (!v || !isDigits(value) || *v > 999) return fail("the id must be a number from 0 to 999");
                game.id = static_cast<int>(*v);
                sawId = true;
            } else if (key == "name") {
                if (!isStorableName(value))
                    return fail("the name must be 1 to 50 plain characters (no accents)");
                game.name = value;
                sawName = true;
            } else if (key == "type") {
                auto v = parseInteger(value);
                if (!v || !isDigits(value) || *v > 999) return fail("the type must be a number from 0 to 999");
                game.type = static_cast<int>(*v);
                sawType = true;
            } else if (key == "marks") {
                // Each word sets its flag; a repeated word does no harm, but the marks key itself
                // may appear only once.
                for (const auto& w : words(value)) {
                    if (w == "hidden") game.hidden = true;
                    else if (w == "wide") game.wide = true;
                    else if (w == "new") game.isNew = true;
                    else return fail("unknown mark " + w + " (hidden, wide, new)");
                }
            } else if (key == "groups") {
                for (const auto& w : words(value)) {
                    if (w == "selected") game.selected = true;
                    else if (w == "original") game.original = true;
                    else if (w == "children") game.children = true;
                    else return fail("unknown group " + w + " (selected, original, children)");
                }
            } else {
                return fail("unknown key " + key + " in [game]");
            }
            continue;
        }
        // Only keys that come before any section header reach this point.
        if (part != Part::Rules) return fail("a key outside [game] and [rules]");

        const RuleName* name = nullptr;
        int unnamedIndex = -1;
        // A named rule is looked up by its exact name; otherwise the key must be p and digits
        // naming a parameter without a name, so each parameter has one spelling.
        for (const RuleName& n : ruleNames())
            if (n.name == key) name = &n;
        if (!name) {
            if (key.size() > 1 && key[0] == 'p' && isDigits(key.substr(1))) {
                auto v = parseInteger(key.substr(1));
                // The 9999 cap keeps the cast from overflowing before the range test; anything out
                // of range becomes -1 and fails on the next line.
                unnamedIndex = v && *v <= 9999 ? static_cast<int>(*v) : -1;
                if (unnamedIndex < 1 || unnamedIndex > kLastStoredParameter)
                    return fail("parameter " + key.substr(1) + " does not exist (1 to 373)");
                if (ruleNameOf(unnamedIndex))
                    return fail("parameter " + key.substr(1) + " has a name: " + std::string(ruleNameOf(unnamedIndex)->name));
            } else {
                return fail("unknown rule " + key);
            }
        }
        std::vector<int> numbers;
        for (const auto& w : words(value)) {
            // Unnamed parameters take plain integers only, with no group words and no 0x or $
            // check.
            std::optional<long long> v = name ? valueOf(*name, w) : std::optional<long long>(parseInteger(w));
            if (!v) return fail("the value " + w + " of " + key + " is not a number");
            // Every stored value is a signed 16-bit number, the width decodeGamesDat casts to.
            if (*v < -32768 || *v > 32767) return fail("the value " + w + " of " + key + " does not fit in 16 bits");
            numbers.push_back(static_cast<int>(*v));
        }
        if (numbers.empty()) return fail(key + " has no value");
        // An unnamed parameter counts as one value, so a p key with two words fails.
        const int count = name ? name->count : 1;
        if (static_cast<int>(numbers.size()) > count)
            return fail(key + " takes " + (count == 1 ? std::string("one value") : "at most " + std::to_string(count) + " values"));
        // Single values are stored at once; lists wait until the pile counts are final.
        if (unnamedIndex >= 0) game.values[static_cast<size_t>(unnamedIndex)] = numbers[0];
        else if (count == 1) game.values[static_cast<size_t>(name->first)] = numbers[0];
        else lists.push_back({name, std::move(numbers), lineNumber});
    }

    if (!sawId) return fail("the [game] section needs an id");
    if (!sawName) return fail("the [game] section needs a name");
    if (!sawType) return fail("the [game] section needs a type");
    for (const Range& r : kRanges) {
        const int v = game.values[static_cast<size_t>(r.index)];
        if (v < r.low || v > r.high) {
            lineNumber = 0;
            return fail(std::string(ruleNameOf(r.index)->name) + " must lie from " + std::to_string(r.low) +
                        " to " + std::to_string(r.high));
        }
    }
    // Only shown games are held to at most 52 cards or exactly 104; hidden games may use any count
    // that kRanges allows.
    if (int deck = game.values[rule::DeckCards]; !game.hidden && deck != 104 && deck > 52) {
        lineNumber = 0;
        return fail("deck_cards must be at most 52, or 104");
    }
    // Expanded with the final pile counts, which the range check has already passed.
    for (const auto& l : lists) {
        const int piles = pileCountOf(game.values, l.name->group);
        auto expanded = expandList(l.values, piles, l.name->count);
        for (int i = 0; i < l.name->count; ++i)
            game.values[static_cast<size_t>(l.name->first + i)] = expanded[static_cast<size_t>(i)];
    }
    // The made-up hi-scores and the overall score's maxima read parameter 45:
    // it must be the score the game's scoring reaches, never one it cannot.
    RuleTable rules;
    // Built after the lists are expanded, so the scoring sees every parameter as it will be
    // stored.
    for (int i = 0; i < kRuleCount; ++i) rules.set(i, game.values[static_cast<size_t>(i)]);
    if (!game.hidden) {
        // A game whose scoring reaches no highest score must store -1; hidden games skip this
        // check.
        const std::optional<int> highest = highestReachableScore(rules);
        const int wanted = highest.value_or(-1);
        if (game.values[rule::HighestScore] != wanted) {
            lineNumber = 0;
            return fail(highest ? "highest_score must be " + std::to_string(wanted) +
                                      ", the highest score that the game's scoring reaches"
                                : std::string("highest_score must be -1: the game keeps no score"));
        }
    }
    while (!help.empty() && help.back().empty()) help.pop_back();
    // Leading blank lines go as well, so the help starts and ends with text; each kept line then
    // ends in a newline.
    auto firstText = std::find_if(help.begin(), help.end(), [](const std::string& s) { return !s.empty(); });
    help.erase(help.begin(), firstText);
    for (const auto& h : help) game.help += h + "\n";
    return game;
}

// Writes the text form: a comment with the name, the [game] keys with empty marks and groups left
// out, and for shown games every non-zero parameter.
std::string formatDefinition(const GameDefinition& game) {
    std::ostringstream out;
    out << "# " << game.name << "\n[game]\n";
    out << "id = " << game.id << "\n";
    out << "name = " << game.name << "\n";
    out << "type = " << game.type << "\n";
    std::string marks;
    if (game.hidden) marks += " hidden";
    if (game.wide) marks += " wide";
    if (game.isNew) marks += " new";
    if (!marks.empty()) out << "marks =" << marks << "\n";
    std::string groups;
    if (game.selected) groups += " selected";
    if (game.original) groups += " original";
    if (game.children) groups += " children";
    if (!groups.empty()) out << "groups =" << groups << "\n";

    // Hidden games have no column in GAMES.DAT, so they get no [rules] section.
    if (!game.hidden) {
        out << "\n[rules]\n";
        // The index advances inside the loop: by one for an unnamed parameter, past the whole
        // block for a named one.
        for (int index = 1; index <= kLastStoredParameter;) {
            const RuleName* name = ruleNameOf(index);
            if (!name) {
                if (int v = game.values[static_cast<size_t>(index)]; v != 0) out << "p" << index << " = " << v << "\n";
                ++index;
                continue;
            }
            const auto first = game.values.begin() + name->first;
            std::vector<int> block(first, first + name->count);
            index = name->first + name->count;
            if (std::all_of(block.begin(), block.end(), [](int v) { return v == 0; })) continue;
            out << name->name << " =";
            if (name->count == 1) {
                const GroupWords* g = groupWordsOf(name->first);
                // A group value outside its word list is written as a number, which valueOf still
                // accepts.
                if (g && block[0] >= 0 && block[0] < static_cast<int>(g->words.size()))
                    out << " " << g->words[static_cast<size_t>(block[0])];
                else
                    out << " " << block[0];
            } else {
                // The shortest list that expands to the block.
                const int piles = pileCountOf(game.values, name->group);
                // Grows the prefix until it expands back to the block; at full length the
                // expansion is the block itself, so the loop ends. Example: {3,1,1,1,0,0,0,0} with
                // 4 piles stops at {3,1}.
                size_t length = 1;
                while (expandList(std::vector<int>(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length)), piles, name->count) != block)
                    ++length;
                for (size_t i = 0; i < length; ++i) out << " " << block[i];
            }
            out << "\n";
        }
    }
    // The help already ends each line with a newline, so it is written as it stands.
    if (!game.help.empty()) out << "\n[help]\n" << game.help;
    return out.str();
}

// Ids must be unique, and names unique ignoring ASCII case; the first clash is reported together
// with the file that used the value first.
bool checkCollection(const std::vector<GameDefinition>& games, Error& error) {
    std::map<int, std::string> ids;
    std::map<std::string, std::string> names;
    for (const auto& g : games) {
        if (auto [at, fresh] = ids.emplace(g.id, g.source); !fresh) {
            error.message = g.source + ": the id " + std::to_string(g.id) + " is used by " + at->second + " too";
            return false;
        }
        if (auto [at, fresh] = names.emplace(toLowerAscii(g.name), g.source); !fresh) {
            error.message = g.source + ": the name " + g.name + " is used by " + at->second + " too";
            return false;
        }
    }
    return true;
}

// Takes its own copy so it can sort by id; every list in the file follows that order.
std::string encodeGamesDat(std::vector<GameDefinition> games) {
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::vector<std::string> lines;
    lines.emplace_back(kPreamble);
    lines.emplace_back("[Sect1]");
    std::vector<const GameDefinition*> columns;
    for (const auto& g : games) {
        std::string type = std::to_string(g.type);
        type.resize(3, ' ');
        std::string name = g.name;
        name.resize(50, ' ');
        // Fixed offsets that decodeGamesDat reads: type at 0 to 2, a space, id at 4 to 6, the
        // hidden, wide and new flags at 7, 8 and 9, and the name from 10.
        std::string plain = type + " " + formatFixed(g.id, 3) + (g.hidden ? '9' : '0') +
                            (g.wide ? '1' : '0') + (g.isNew ? '1' : '0') + name;
        // Trailing padding is trimmed before the line is shifted, so a short name gives a short
        // line.
        lines.push_back(gamesfile::shift(trimRight(plain)));
        // Only shown games get a value column in [Sect2], in this id order.
        if (!g.hidden) columns.push_back(&g);
    }
    lines.emplace_back("[Sect2]");
    // One line for every parameter, all-zero ones included: the index in four places, the
    // 11-character label, then one padded value per column.
    for (int index = 1; index <= kLastStoredParameter; ++index) {
        std::string line = formatFixed(index, 4) + " " + gamesfile::shift(ruleLabel(index));
        for (const GameDefinition* g : columns) {
            std::string value = std::to_string(g->values[static_cast<size_t>(index)]);
            value.resize(gamesfile::kValueWidth, ' ');
            line += gamesfile::shift(value) + gamesfile::shift(" ");
        }
        lines.push_back(line);
    }
    // Writes a header, then the ids of the games whose flag member is set, one per line.
    auto group = [&](std::string_view header, bool GameDefinition::*member) {
        lines.emplace_back(header);
        for (const auto& g : games)
            if (g.*member) lines.push_back(gamesfile::shift(std::to_string(g.id)));
    };
    group("[SectS]", &GameDefinition::selected);
    group("[SectO]", &GameDefinition::original);
    group("[SectK]", &GameDefinition::children);
    return files::joinLines(lines);
}

// Both [Sect1] and [Sect2] must be present; the group sections may be missing.
std::optional<std::vector<GameDefinition>> decodeGamesDat(std::string_view text, Error& error) {
    const auto sections = gamesfile::splitSections(files::splitLines(text));
    if (!sections.hasGameList || !sections.hasRules) {
        error.message = "the file has no [Sect1] or no [Sect2] section";
        return std::nullopt;
    }
    std::vector<GameDefinition> games;
    std::vector<size_t> columns;
    for (const auto& stored : sections.gameList) {
        if (stored.empty()) continue;
        const std::string plain = gamesfile::shift(stored);
        GameDefinition g;
        // Gives an empty string for a field that starts past the line's end, so a short line fails
        // on its id or type instead of being read out of range.
        auto field = [&](size_t first, size_t count) {
            return first < plain.size() ? std::string(trimRight(plain.substr(first, count))) : std::string();
        };
        auto id = parseInteger(field(4, 3));
        auto type = parseInteger(field(0, 3));
        if (!id || !type) {
            error.message = "a game line has no id or type: " + plain;
            return std::nullopt;
        }
        g.id = static_cast<int>(*id);
        g.type = static_cast<int>(*type);
        // The bounds checks read a line that ends before the flags as not hidden, not wide and not
        // new.
        g.hidden = plain.size() > 7 && plain[7] == '9';
        g.wide = plain.size() > 8 && plain[8] == '1';
        g.isNew = plain.size() > 9 && plain[9] == '1';
        g.name = field(10, 50);
        g.source = "GAMES.DAT";
        // Column c of each rule line belongs to the c-th shown game in [Sect1] order; hidden games
        // get no values from [Sect2].
        if (!g.hidden) columns.push_back(games.size());
        games.push_back(std::move(g));
    }
    for (const auto& line : sections.rules) {
        if (line.empty()) continue;
        auto index = gamesfile::ruleIndex(line);
        // A rule index outside the values array stops the decode.
        if (!index || *index >= kRuleCount) {
            error.message = "a rule line has no parameter index: " + line.substr(0, 16);
            return std::nullopt;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            auto v = gamesfile::ruleValue(line, static_cast<int>(c));
            if (!v) {
                error.message = "parameter " + std::to_string(*index) + " of " + games[columns[c]].name + " is not a number";
                return std::nullopt;
            }
            games[columns[c]].values[static_cast<size_t>(*index)] = static_cast<std::int16_t>(*v);
        }
    }
    // An id listed in a group that matches no game is ignored.
    auto mark = [&](const std::vector<std::string>& lines, bool GameDefinition::*member) {
        for (int id : gamesfile::groupIds(lines))
            for (auto& g : games)
                if (g.id == id) g.*member = true;
    };
    mark(sections.selected, &GameDefinition::selected);
    mark(sections.original, &GameDefinition::original);
    mark(sections.children, &GameDefinition::children);
    return games;
}

// Lowercases the name and keeps letters and digits, turning each run of other characters into one
// dash with none at either end. Example: Klondike (3 cards) gives the stem klondike-3-cards, with
// the id in three places in front.
std::string definitionFileName(const GameDefinition& game) {
    std::string stem;
    for (char c : toLowerAscii(game.name)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) stem += c;
        else if (!stem.empty() && stem.back() != '-') stem += '-';
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    return formatFixed(game.id, 3) + "-" + stem + ".game";
}

}  // namespace tarvelle::gamedefs
