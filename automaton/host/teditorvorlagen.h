#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The template buttons below the script editor: caption, hint and the
// lines each one writes into the editor.
struct TEditorVorlage {
    QString knopf;
    QString hinweis;
    QStringList zeilen;
    bool anhaengen = false;  // at the end of the script instead of at the caret
};

QList<TEditorVorlage> editorVorlagen();
