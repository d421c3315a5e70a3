// Must not compile: the word code builds without Qt.
#include <QString>
