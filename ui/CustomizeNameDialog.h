// The name dialog of a new customized game (TfrmCustomizeRules2): OK takes a
// name of at least three characters that no game has yet.
#pragma once

#include <QDialog>
#include <functional>

#include "engine/EngineState.h"

class QLabel;
class QLineEdit;

namespace tarvelle {

class TfrmCustomizeRules2 : public QDialog {
    Q_OBJECT
public:
    // `caption` is the rules dialog's; `gameName` the game being customized.
    TfrmCustomizeRules2(EngineState& state, const QString& caption, const QString& gameName,
                        QWidget* parent = nullptr);

    QLineEdit* nameField() const { return edtName_; }
    // The name as it will be stored: without blanks at either end.
    QString name() const;

    std::function<void(int topic)> showHelp;

    void accept() override;

private:
    EngineState& state_;
    QLineEdit* edtName_ = nullptr;
};

}  // namespace tarvelle
