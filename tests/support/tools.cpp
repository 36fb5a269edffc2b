/*
 * Runs a program to its end and hands back what it printed, turning failure into an exception.
 */
#include "support/tools.h"

#include <QProcess>
#include <stdexcept>

namespace zelmora {

std::string RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments) words << QString::fromStdString(argument);
    QProcess tool;
    tool.start(QString::fromStdString(program), words);
    // The wait also fails if the program never started or outlasts Qt's default 30 seconds.
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        throw std::runtime_error(program + " failed: " + tool.readAllStandardError().toStdString());
    }
    return tool.readAllStandardOutput().toStdString();
}

}  // namespace zelmora
