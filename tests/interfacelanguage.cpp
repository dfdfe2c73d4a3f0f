// Compiled into every test program: the interface language is wired as the
// program's entry wires it, so a CurrentLanguage::setLanguage in a test loads
// that language's style sheet and translations as it does for the user.
#include "translate.h"

#include <QCoreApplication>

namespace {

void wireInterfaceLanguage()
{
    translate::getTranslate();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(wireInterfaceLanguage)
