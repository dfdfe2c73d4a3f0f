#pragma once

#include <QFileDialog>

// The save question of an output that writes files with one ending. Qt's own
// dialog adds its default suffix only to a name holding no dot at all, and
// asks about replacing the name as typed: "Pet47.2026.12.16" would be
// written without its ending, and an unrelated file of that bare name asked
// about instead of the file really written. This dialog gives the typed name
// the ending first, so its question names the file that is written.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
        const QString& ending);

    // The chosen file, ending included; empty when the user cancelled.
    QString chosenFile();

public slots:
    void accept() override;

private:
    QString m_ending;
};
