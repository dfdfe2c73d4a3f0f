#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

#include "dictionarytable.h"

class QTableWidget;

// What every dictionary editor shares: one table of the list's rows and four
// buttons (add, delete, save, discard) named pushButton to pushButton_4 in
// the editor's form. Nothing reaches the store before "保存"; a save writes
// the whole list as one transaction, so a failure keeps the stored rows.
class DictionaryEditor : public QDialog
{
    Q_OBJECT

public:
    ~DictionaryEditor() override;

    // The table's rows as the editor would save them.
    QVector<QStringList> rows() const;

protected:
    DictionaryEditor(std::unique_ptr<DictionaryTable> store, QWidget* parent);

    // Called by the editor's constructor once its form is built.
    void initEditor(QTableWidget* table, bool scrollOnAdd);

    void changeEvent(QEvent* event) override;

    // The editor's own translated texts.
    virtual void retranslateForm() = 0;
    virtual QString title() const = 0;
    // Lists whose first column is a key refuse rows that repeat an earlier
    // row's key, with this warning.
    virtual bool uniqueKeys() const;
    virtual QString repeatedKeyText(const QString& key) const;
    virtual QString repeatedKeyTitle() const;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void find();

private:
    void reload();

    std::unique_ptr<DictionaryTable> m_store;
    QTableWidget* m_table = nullptr;
    bool m_scrollOnAdd = true;
    // A save after a failed read would replace rows the editor never saw.
    bool m_loaded = false;
};
