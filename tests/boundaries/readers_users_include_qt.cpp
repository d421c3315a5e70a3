// Qt stays inside the readers: their users do not see it.
#include <QString>
