#pragma once

#include <QStringList>
#include <QTextStream>

class TKVMat;
class TKVColorScheme;
class TJsonWriter;

// kivo-tool info FILE: the file as JSON on standard output.
int runInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// kivo-tool resave IN OUT: the file written again in the newest layout.
int runResaveCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// One key per field, named as the fields, in their stored order.
void writeMatJson(TJsonWriter &json, const TKVMat &mat);
void writeShellJson(TJsonWriter &json, const TKVColorScheme &shell);
