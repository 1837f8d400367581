// The help window: the pages of tarvelle.hlp with their contents and index,
// and the rules of the games (a built-in game's page, a customized game's window).
#pragma once

#include <QDialog>
#include <optional>

#include "engine/EngineState.h"
#include "platform/HelpFile.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace tarvelle {

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(EngineState& state, QWidget* parent = nullptr);

    // Shows a topic of the help file; false, after a message, when the file or the topic is missing.
    bool showTopic(int number);
    void showContents();
    // The rules of a game: -1 for the current one. A customized game has no
    // page: its window compares its rules with its base game's.
    void showRules(int id, const QString& name = {});

    int currentTopic() const { return current_; }
    QTextBrowser* page() const { return page_; }
    QTreeWidget* contents() const { return contents_; }
    QListWidget* index() const { return index_; }
    QLineEdit* indexFilter() const { return filter_; }

    // The page of a topic as the window shows it.
    static QString pageHtml(const HelpTopic& topic, const HelpFile& file, int languageBase);

private:
    bool load();
    void fillContents();
    void fillIndex(const QString& filter);

    EngineState& state_;
    std::optional<HelpFile> file_;
    int current_ = -1;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* index_ = nullptr;
    QTextBrowser* page_ = nullptr;
};

}  // namespace tarvelle
