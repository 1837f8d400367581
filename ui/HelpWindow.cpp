// The help window: contents, index and the page of a topic.
#include "ui/HelpWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "engine/Host.h"
#include "engine/SettingsFields.h"
#include "ui/CustomRulesWindow.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Escapes topic text for HTML before it is placed in the page.
QString esc(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

// Builds the contents tree and the filtered index on the left, with the page browser on the right.
// The help file itself is read only on the first load, which showTopic triggers.
THelpWindow::THelpWindow(EngineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(uiText(state.settings, str::HelpWindow));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("trvContents"));
    contents_->header()->hide();
    tabs_->addTab(contents_, uiText(state.settings, str::HelpContents));
    auto* indexPage = new QWidget;
    auto* indexColumn = new QVBoxLayout(indexPage);
    filter_ = new QLineEdit(indexPage);
    filter_->setObjectName(QStringLiteral("edtIndex"));
    filter_->setPlaceholderText(uiText(state.settings, str::HelpIndexFilter));
    filter_->setClearButtonEnabled(true);
    index_ = new QListWidget(indexPage);
    index_->setObjectName(QStringLiteral("lbIndex"));
    indexColumn->addWidget(filter_);
    indexColumn->addWidget(index_);
    tabs_->addTab(indexPage, uiText(state.settings, str::HelpIndex));
    page_ = new QTextBrowser(splitter);
    page_->setObjectName(QStringLiteral("txtPage"));
    // Links are not followed by the browser. The anchorClicked handler below turns topic links
    // into showTopic calls.
    page_->setOpenLinks(false);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    // The window fits a screen of 800 x 600 with room to spare.
    QSize size(860, 600);
    // The size is capped to the available screen area less a margin. A 1024 x 700 area keeps 860 x
    // 600, while an 800 x 560 area gives 760 x 500.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    resize(size);

    // Heading items carry topic 0, so clicking them shows nothing. Only page items open a topic.
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int topic = item->data(0, Qt::UserRole).toInt();
        if (topic > 0) showTopic(topic);
    });
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int topic = item->data(0, Qt::UserRole).toInt();
        if (topic > 0) showTopic(topic);
    });
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toInt()); });
    connect(index_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toInt()); });
    connect(filter_, &QLineEdit::textChanged, this, &THelpWindow::fillIndex);
    // Enter opens the first entry that the filter left in the index.
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (index_->count() > 0) showTopic(index_->item(0)->data(Qt::UserRole).toInt());
    });
    // Only links of the form topic:N with a numeric N open a topic. Any other link is ignored.
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        bool ok = false;
        const int topic = url.path().toInt(&ok);
        if (url.scheme() == QLatin1String("topic") && ok) showTopic(topic);
    });
}

// Reads the help file only once. A failure shows the path in an error and leaves file_ empty, so
// the next call tries again.
bool THelpWindow::load() {
    if (file_) return true;
    const std::string path = state_.programFolder + std::string(kHelpFileName);
    file_ = readHelpFile(path);
    if (!file_) {
        showError(state_.host, messageText(state_.settings, str::HelpMissing) + path);
        return false;
    }
    fillContents();
    fillIndex({});
    return true;
}

// Creates one parent item per distinct heading and places each topic under it. Topics without a
// heading become top-level items. Headings are marked with topic 0.
void THelpWindow::fillContents() {
    contents_->clear();
    std::map<std::string, QTreeWidgetItem*> headings;
    std::vector<QTreeWidgetItem*> order;
    for (const HelpTopic& t : file_->topics) {
        QTreeWidgetItem* parent = nullptr;
        if (!t.heading.empty()) {
            auto& h = headings[t.heading];
            if (!h) {
                h = new QTreeWidgetItem(contents_, {QString::fromStdString(t.heading)});
                h->setData(0, Qt::UserRole, 0);
            }
            parent = h;
        }
        auto* item = parent ? new QTreeWidgetItem(parent, {QString::fromStdString(t.title)})
                            : new QTreeWidgetItem(contents_, {QString::fromStdString(t.title)});
        item->setData(0, Qt::UserRole, t.number);
    }
    for (auto& [name, item] : headings) item->sortChildren(0, Qt::AscendingOrder);
    // The pages without a heading (the contents page) come first.
    contents_->sortItems(0, Qt::AscendingOrder);
    // Top-level items with a topic number above 0, the pages without a heading, are taken out and
    // reinserted ahead of the heading items.
    for (int i = contents_->topLevelItemCount() - 1; i >= 0; --i)
        if (contents_->topLevelItem(i)->data(0, Qt::UserRole).toInt() > 0)
            contents_->insertTopLevelItem(0, contents_->takeTopLevelItem(i));
}

// Does nothing before the file is loaded. Each topic is listed by its title and once per keyword
// as "keyword, title".
void THelpWindow::fillIndex(const QString& filter) {
    if (!file_) return;
    index_->clear();
    // Keying the map on lowercase text orders the index alphabetically without regard to case.
    std::multimap<QString, std::pair<QString, int>> entries;
    for (const HelpTopic& t : file_->topics) {
        const QString title = QString::fromStdString(t.title);
        entries.insert({title.toLower(), {title, t.number}});
        for (const auto& k : t.keywords) {
            const QString entry = QString::fromStdString(k) + QStringLiteral(", ") + title;
            entries.insert({entry.toLower(), {entry, t.number}});
        }
    }
    const QString wanted = filter.trimmed().toLower();
    for (const auto& [key, entry] : entries) {
        // The filter matches the start of the lowercase entry: "sc" keeps "Scoring, Rules" but not
        // "Best score". An empty filter keeps every entry.
        if (!wanted.isEmpty() && !key.startsWith(wanted)) continue;
        auto* item = new QListWidgetItem(entry.first, index_);
        item->setData(Qt::UserRole, entry.second);
    }
}

// Builds the page from its title, paragraphs and rules. The rules list gets a heading in the
// language that `languageBase` selects.
QString THelpWindow::pageHtml(const HelpTopic& topic, const HelpFile& file, int languageBase) {
    QString html = QStringLiteral("<h2>") + esc(topic.title) + QStringLiteral("</h2>");
    for (const auto& p : topic.paragraphs) html += QStringLiteral("<p>") + esc(p) + QStringLiteral("</p>");
    if (!topic.rules.empty()) {
        html += QStringLiteral("<h3>") + QString::fromUtf8(stringText(languageBase, str::HelpHowToPlay)) +
                QStringLiteral("</h3><ul>");
        for (const auto& r : topic.rules) html += QStringLiteral("<li>") + esc(r) + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    // The contents page also lists links to every page that has a heading. The links are grouped
    // by heading in map order and sorted by title within each group.
    if (topic.number == kContentsTopic) {
        // The contents page lists every page by its heading.
        std::map<std::string, std::vector<const HelpTopic*>> byHeading;
        for (const HelpTopic& t : file.topics)
            if (!t.heading.empty()) byHeading[t.heading].push_back(&t);
        for (auto& [heading, pages] : byHeading) {
            html += QStringLiteral("<h3>") + esc(heading) + QStringLiteral("</h3><p>");
            std::sort(pages.begin(), pages.end(), [](auto* a, auto* b) { return a->title < b->title; });
            QStringList links;
            for (const HelpTopic* t : pages)
                links << QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(t->number).arg(esc(t->title));
            html += links.join(QStringLiteral(" &middot; ")) + QStringLiteral("</p>");
        }
    }
    return html;
}

// Loads the file on demand. An unknown number brings a message and leaves the current page and
// current_ unchanged. Otherwise the matching tree item is selected and the window is brought to
// the front.
bool THelpWindow::showTopic(int number) {
    if (!load()) return false;
    const HelpTopic* topic = file_->find(number);
    if (!topic) {
        showInformation(state_.host, messageText(state_.settings, str::HelpNoTopic));
        return false;
    }
    current_ = number;
    page_->setHtml(pageHtml(*topic, *file_, languageBase(state_.settings)));
    for (QTreeWidgetItemIterator it(contents_); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == number) {
            contents_->setCurrentItem(*it);
            break;
        }
    show();
    raise();
    activateWindow();
    return true;
}

void THelpWindow::showContents() { showTopic(kContentsTopic); }

// An id of -1 means the current game of the settings. A built-in game shows topic kRulesTopicBase
// plus its id. A customized game opens a modal window whose request for base rules shows the base
// game's topic.
void THelpWindow::showRules(int id, const QString& name) {
    if (id == -1) id = static_cast<int>(state_.settings.getNumber(setting::GameId).value_or(-1));
    if (id < 0) return;
    if (id < kFirstCustomGameId) {
        showTopic(kRulesTopicBase + id);
        return;
    }
    TfrmCustomHelp window(state_, id, name, parentWidget() ? parentWidget() : this);
    connect(&window, &TfrmCustomHelp::baseRulesWanted, this, [this](int base) { showTopic(kRulesTopicBase + base); });
    window.exec();
}

}  // namespace tarvelle
