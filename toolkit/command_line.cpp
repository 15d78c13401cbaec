/*
 * Builds the program's argument text as one string, which is empty when nothing follows argv[0].
 */
#include "toolkit/command_line.h"

#include <QString>
#include <QStringList>

#include "toolkit/qt/qstring_text.h"

namespace tk {

Text JoinArguments(int argc, char** argv) {
    QStringList parts;
    for (int i = 1; i < argc; ++i) {
        parts << QString::fromLocal8Bit(argv[i]);
    }
    return qt::FromQString(parts.join(u' '));
}

}  // namespace tk
