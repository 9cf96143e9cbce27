#ifndef DEBUGLINE_H
#define DEBUGLINE_H

#include <QDebug>
#include <QString>

// Every debug line of the program: the source file and the line, each in
// 【 】, then the text. The build maps the project folder away from __FILE__
// (-fmacro-prefix-map), so the file reads "app/mainwindow.cpp" wherever the
// tree was built.
#define M9TX_DEBUG_LINE_STR2(x) #x
#define M9TX_DEBUG_LINE_STR(x) M9TX_DEBUG_LINE_STR2(x)
#define M9TX_DEBUG_LINE() \
    (qDebug().noquote() << QStringLiteral("【" __FILE__ "】【" M9TX_DEBUG_LINE_STR(__LINE__) "】"))

#endif // DEBUGLINE_H
