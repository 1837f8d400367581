// The information box that the player can silence (TfrmMsgAdvice): a text, a
// picture chosen by its page, and "Don't show this message box again".
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QStackedWidget;

namespace tarvelle {

class TfrmMsgAdvice : public QDialog {
    Q_OBJECT
public:
    // The texts come from the string table of the language base.
    explicit TfrmMsgAdvice(int languageBase, QWidget* parent = nullptr);

    // Page 0 the colours picture, page 1 the small-screen picture.
    void setMessage(const QString& text, int page);
    bool silenced() const;

    QLabel* message() const { return lblMessage_; }
    QCheckBox* silenceBox() const { return chkNotDisplay_; }
    int page() const;

private:
    QLabel* lblMessage_ = nullptr;
    QStackedWidget* Notebook1_ = nullptr;
    QCheckBox* chkNotDisplay_ = nullptr;
};

}  // namespace tarvelle
