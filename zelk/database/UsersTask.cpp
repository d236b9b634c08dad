#include "zelk/database/UsersTask.h"

#include <QDebug>

namespace Zelk::Database {

void UsersTask::DebugToConsole() const
{
    // The separators are texts too, so the stream quotes them like the rest.
    const QString space = QStringLiteral(" ");
    qDebug() << "Task ID" << taskId;
    qDebug() << "\tPatient" << QString::fromStdWString(patientText1) << space << QString::fromStdWString(patientText2)
             << space << QString::fromStdWString(patientText3);
    qDebug() << "\tWhattodo" << actionCode << space << QString::fromStdWString(actionText);
    qDebug() << "\tDeadline" << deadline.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace Zelk::Database
