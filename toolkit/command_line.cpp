#include "toolkit/command_line.h"

#include <QString>
#include <QStringList>

namespace tk {

Text JoinArguments(int argc, char** argv) {
    QStringList parts;
    for (int i = 1; i < argc; ++i) {
        parts << QString::fromLocal8Bit(argv[i]);
    }
    const QString joined = parts.join(u' ');
    return Text(reinterpret_cast<const char16_t*>(joined.utf16()),
                static_cast<std::size_t>(joined.size()));
}

}  // namespace tk
