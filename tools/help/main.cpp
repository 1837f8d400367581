// tarvelle-help: makes the help file tarvelle.hlp from the written topics and the game definitions.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tools/help/HelpPages.h"

using namespace tarvelle;

// Returns 2 for wrong arguments, 1 when the topics file or a game file cannot be read or parsed or
// the output cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tarvelle-help OUTPUT.hlp GAMES-FOLDER TOPICS-FILE\n");
        return 2;
    }
    const std::string output = argv[1], folder = argv[2], topicsPath = argv[3];
    std::string error;
    const auto written = readHelpFile(topicsPath, &error);
    if (!written) {
        std::fprintf(stderr, "tarvelle-help: %s: %s\n", topicsPath.c_str(), error.c_str());
        return 1;
    }
    std::vector<std::filesystem::path> paths;
    // Only files with the ".game" extension in the folder itself are read; subfolders are not
    // searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".game") paths.push_back(entry.path());
    // Sorting makes the order of parsing, and so which bad file is reported first, the same on
    // every run.
    std::sort(paths.begin(), paths.end());
    std::vector<gamedefs::GameDefinition> games;
    for (const auto& path : paths) {
        const auto text = files::readFile(path.string());
        gamedefs::Error e;
        // A file that cannot be read is not parsed; the first failure stops the whole run.
        auto game = text ? gamedefs::parseDefinition(*text, path.filename().string(), e) : std::nullopt;
        if (!game) {
            // A parse error prints its message; a read failure prints the path instead.
            std::fprintf(stderr, "tarvelle-help: %s\n", text ? e.message.c_str() : path.c_str());
            return 1;
        }
        games.push_back(std::move(*game));
    }
    // The whole help file is formatted in memory before anything is written.
    const std::string content = formatHelpFile(help::helpFile(*written, std::move(games)));
    // The file is written again only when it changed.
    if (files::readFile(output) == content) return 0;
    // Without this write the output keeps its old content.
    if (!files::replaceFile(output, content)) {
        std::fprintf(stderr, "tarvelle-help: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
