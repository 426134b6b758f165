#pragma once

#include <QRandomGenerator>
#include <QString>

// A text of Windows-1252 that UTF-8 readers stumble on: words of capital accented letters next
// to the code page's symbols ("Ä–", "É™", whose bytes form UTF-8 pairs by chance), small accented
// letters and ASCII, each text holding at least one such pair.
QString RandomCodePageText(QRandomGenerator& Random);
