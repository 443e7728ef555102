/*
 * Reads any of the five kinds of Kivo file and either prints it as JSON or writes it again.
 * DetectKivoFile picks the branch in both infoJson and resave, and an unknown kind ends in
 * EBadFile. The JSON is built by small writers that each add one complete value to a shared
 * TJsonWriter, nested as the data is: mat, activity, square. Both commands run inside runOnFile,
 * so a read or write error becomes one message and exit code 1.
 */
#include "toolinfo.h"

#include "activity.h"
#include "jsonwriter.h"
#include "kivofiles.h"
#include "kvcolorscheme.h"
#include "kvfile.h"
#include "kvgallery.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"
#include "toolcommand.h"
#include "usertexturelib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// The numbers go out as an array in the order X, Y, Z, W, without keys.
void writeVector(TJsonWriter &json, const TVector4f &v)
{
    json.beginArray();
    json.value(v.X);
    json.value(v.Y);
    json.value(v.Z);
    json.value(v.W);
    json.endArray();
}

// A command is reduced to its numeric code, so a program becomes a plain array of integers in
// stored order.
void writeCommands(TJsonWriter &json, const std::vector<std::unique_ptr<TKVCommand>> &commands)
{
    json.beginArray();
    for (const auto &c : commands)
        json.value(int(c->Code));
    json.endArray();
}

// The entries are followed without a null test, so the list must hold a real object in every
// place. The same holds for squares, activities and mats below.
void writeObjects(TJsonWriter &json, const std::vector<std::unique_ptr<TKVSceneObject>> &objects)
{
    json.beginArray();
    for (const auto &o : objects) {
        json.beginObject();
        json.key("LibID");
        json.value(o->LibID);
        json.key("NoCollision");
        json.value(o->NoCollision);
        json.key("Position");
        writeVector(json, o->Position);
        json.key("Up");
        writeVector(json, o->Up);
        json.key("Direction");
        writeVector(json, o->Direction);
        json.endObject();
    }
    json.endArray();
}

void writeSquare(TJsonWriter &json, const TSquare &s)
{
    json.beginObject();
    json.key("Col");
    json.value(s.Col);
    json.key("Row");
    json.value(s.Row);
    json.key("Reserved");
    // The raw bytes become two hex digits each, which keeps every value visible in a JSON string:
    // the bytes 0 and 255 give "00ff".
    QByteArray reserved(reinterpret_cast<const char *>(s.Reserved.data()), int(s.Reserved.size()));
    json.value(QString::fromLatin1(reserved.toHex()));
    json.key("Task");
    json.value(int(s.Task));
    json.key("Marker");
    json.value(int(s.Marker));
    json.key("MarkerColor");
    writeVector(json, s.MarkerColor);
    json.key("Value");
    json.value(s.Value);
    json.endObject();
}

// The keys follow the stored order of the fields, so a new field belongs at its stored place and
// not at the end. Enumerations are written as their numbers.
void writeActivity(TJsonWriter &json, const TActivity &a)
{
    json.beginObject();
    json.key("Cols");
    json.value(a.Cols);
    json.key("Rows");
    json.value(a.Rows);
    json.key("Squares");
    json.beginArray();
    for (const auto &s : a.Squares)
        writeSquare(json, *s);
    json.endArray();
    json.key("Instructions");
    json.value(a.Instructions);
    json.key("Kind");
    json.value(int(a.Kind));
    json.key("HomePos");
    writeVector(json, a.HomePos);
    json.key("HomeHeading");
    json.value(a.HomeHeading);
    json.key("Objects");
    writeObjects(json, a.Objects);
    json.key("SoundFile");
    json.value(a.SoundFile);
    json.key("IsHTML");
    json.value(a.IsHTML);
    json.key("SumAnswer");
    json.value(a.SumAnswer);
    json.key("ShowAxes");
    json.value(a.ShowAxes);
    json.key("Commands");
    writeCommands(json, a.Commands);
    json.key("Done");
    json.value(a.Done);
    json.key("SoundLocation");
    json.value(int(a.SoundLocation));
    json.endObject();
}

// Stands in for the pixels: a 64 by 48 picture becomes an object with width 64 and height 48, and
// an absent one becomes null. The caller must have written the key already.
void writePictureSize(TJsonWriter &json, const QImage &picture)
{
    if (picture.isNull()) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("width");
    json.value(picture.width());
    json.key("height");
    json.value(picture.height());
    json.endObject();
}

// Writes the key as well as the array, unlike the other writers here, so it may only be called
// inside an open object.
void writeMats(TJsonWriter &json, const TMatSet &mats)
{
    json.key("mats");
    json.beginArray();
    for (const auto &m : mats)
        writeMatJson(json, *m);
    json.endArray();
}

// Opens the file separately for its first number, because the gallery and library objects are
// loaded by path and their version mark is wanted beside their contents.
qint32 readMark(const QString &path)
{
    qint32 mark = 0;
    readFile(path, [&](TKVReader &r) { mark = r.readInt32(); });
    return mark;
}

// Returns the text only when the whole file was read. An exception on the way drops the half-built
// JSON together with the writer.
QString infoJson(const QString &path)
{
    TJsonWriter json;
    json.beginObject();
    switch (DetectKivoFile(path)) {
    case TKivoFileKind::MatSet: {
        // The version is reported as found in the file, so an old layout can be recognised before
        // it is written again.
        const TMatSetFile file = ReadMatSet(path, Text::tr("Not a valid Kivo mat file"));
        json.key("format");
        json.value("mat-set");
        json.key("version");
        json.value(file.Version);
        writeMats(json, file.Mats);
        break;
    }
    case TKivoFileKind::Program: {
        qint32 version = 0;
        TKVProgram program;
        readFile(path, [&](TKVReader &r) {
            version = r.readInt32();
            // Reading the version moved the device past it, and the program reader must start at
            // the first byte again. Doing both in one opening takes the version and the contents
            // from the same file.
            r.device()->seek(0);
            program = ReadProgramFile(r);
        });
        json.key("format");
        json.value("program");
        json.key("version");
        json.value(version);
        writeMats(json, program.Mats);
        json.key("currentMatID");
        json.value(program.CurrentMatID);
        json.key("defaultColours");
        json.value(program.DefaultColours);
        // The key is present in either case: null stands for the default colours, so a reader of
        // the JSON need not test whether it exists.
        json.key("shell");
        if (program.DefaultColours)
            json.null();
        else
            writeShellJson(json, program.Shell);
        break;
    }
    case TKivoFileKind::Gallery: {
        TKVGallery gallery;
        gallery.LoadFromFile(path);
        json.key("format");
        json.value("gallery");
        json.key("mark");
        // The mark comes from a second opening of the file, after the gallery has loaded without
        // an error.
        json.value(readMark(path));
        json.key("shells");
        json.beginArray();
        for (int i = 0; i < gallery.Count(); ++i)
            writeShellJson(json, *gallery.Items(i));
        json.endArray();
        break;
    }
    case TKivoFileKind::LegacyShell: {
        // An older single shell has no version entry in its JSON, only the format and the shell.
        TKVColorScheme shell;
        shell.LoadFromFile(path);
        json.key("format");
        json.value("shell");
        json.key("shell");
        writeShellJson(json, shell);
        break;
    }
    case TKivoFileKind::TextureLibrary: {
        TUserTextureLib lib;
        lib.LoadFromFile(path);
        json.key("format");
        json.value("texture-library");
        json.key("mark");
        json.value(readMark(path));
        json.key("entries");
        json.beginArray();
        for (int i = 0; i < lib.Count(); ++i) {
            json.beginObject();
            json.key("Number");
            json.value(lib.Items(i)->Number);
            json.key("FileName");
            json.value(lib.Items(i)->FileName);
            json.endObject();
        }
        json.endArray();
        break;
    }
    case TKivoFileKind::Unknown:
        // Thrown while the outer object is still open; the unfinished text never leaves this
        // function.
        throw EBadFile(Text::tr("Not a Kivo file"));
    }
    json.endObject();
    return json.text();
}

// Each branch finishes reading into memory before it calls a save function. That order is what
// allows both paths to name the same file, so reading must not be put off until the writing has
// begun.
void resave(const QString &in, const QString &out)
{
    switch (DetectKivoFile(in)) {
    case TKivoFileKind::MatSet:
        // The temporary that holds the mats lives until the whole statement ends, so they are
        // still there while they are saved.
        SaveMatSet(out, ReadMatSet(in, Text::tr("Not a valid Kivo mat file")).Mats);
        break;
    case TKivoFileKind::Program: {
        const TKVProgram program = ReadProgramFile(in);
        // A null shell is how the default colours are passed on. Passing the shell regardless
        // would turn a file with default colours into one with colours of its own.
        SaveProgramFile(out, program.Mats, program.CurrentMatID,
                        program.DefaultColours ? nullptr : &program.Shell);
        break;
    }
    case TKivoFileKind::Gallery: {
        TKVGallery gallery;
        gallery.LoadFromFile(in);
        gallery.SaveToFile(out);
        break;
    }
    case TKivoFileKind::LegacyShell: {
        // The programs keep shells only in galleries; an older single shell
        // becomes a gallery of one, as the first-run import makes it.
        auto shell = std::make_unique<TKVColorScheme>();
        shell->LoadFromFile(in);
        TKVGallery gallery;
        // The gallery takes ownership here, so the shell pointer is empty afterwards and must not
        // be used again.
        gallery.Add(std::move(shell));
        gallery.SaveToFile(out);
        break;
    }
    case TKivoFileKind::TextureLibrary: {
        TUserTextureLib lib;
        lib.LoadFromFile(in);
        lib.SaveToFile(out);
        break;
    }
    case TKivoFileKind::Unknown:
        throw EBadFile(Text::tr("Not a Kivo file"));
    }
}

// Returns the exit code for wrong usage, so a command can print the message and leave in one
// statement. The line must be one of the marked usage texts, as it is translated only here.
int usage(QTextStream &err, const char *line)
{
    err << Text::tr("usage:") << " kivo-tool " << Text::tr(line) << "\n";
    err.flush();
    return 2;
}


} // namespace

// Writes one complete object, so it can stand as an array element or after a key. The commands and
// objects written here are the mat's own; those of its activities are nested under Activities.
void writeMatJson(TJsonWriter &json, const TKVMat &m)
{
    json.beginObject();
    json.key("ID");
    json.value(m.ID);
    json.key("HomePos");
    writeVector(json, m.HomePos);
    json.key("HomeHeading");
    json.value(m.HomeHeading);
    json.key("Commands");
    writeCommands(json, m.Commands);
    json.key("Objects");
    writeObjects(json, m.Objects);
    json.key("Activities");
    json.beginArray();
    for (const auto &a : m.Activities)
        writeActivity(json, *a);
    json.endArray();
    json.key("Cols");
    json.value(m.Cols);
    json.key("Rows");
    json.value(m.Rows);
    json.key("Thumbnail");
    // Only the size of the thumbnail is given, or null when the mat has none.
    writePictureSize(json, m.Thumbnail);
    json.key("Name");
    json.value(m.Name);
    json.key("PictureFile");
    json.value(m.PictureFile);
    json.key("Location");
    json.value(int(m.Location));
    json.key("SoundFile");
    json.value(m.SoundFile);
    json.key("PerspCamera");
    writeVector(json, m.PerspCamera);
    json.key("PerspBase");
    writeVector(json, m.PerspBase);
    json.key("TopCamera");
    writeVector(json, m.TopCamera);
    json.key("TopBase");
    writeVector(json, m.TopBase);
    json.key("GridColor");
    writeVector(json, m.GridColor);
    json.key("ShowGrid");
    json.value(m.ShowGrid);
    json.key("ShowAxes");
    json.value(m.ShowAxes);
    json.key("ActivityIndex");
    json.value(m.ActivityIndex);
    // The rectangle is an array of its edges in the order left, top, right, bottom, not a position
    // with a width and a height.
    json.key("ViewRect");
    json.beginArray();
    json.value(m.ViewRect.Left);
    json.value(m.ViewRect.Top);
    json.value(m.ViewRect.Right);
    json.value(m.ViewRect.Bottom);
    json.endArray();
    json.key("Shuffled");
    json.value(m.Shuffled);
    json.endObject();
}

void writeShellJson(TJsonWriter &json, const TKVColorScheme &s)
{
    json.beginObject();
    json.key("BodyColor");
    // The shell colours are single integers, not arrays of four numbers like the colours of
    // squares and grids.
    json.value(qint64(s.BodyColor));
    json.key("HeadColor");
    json.value(qint64(s.HeadColor));
    json.key("StripeColor");
    json.value(qint64(s.StripeColor));
    json.key("BodyTextured");
    json.value(s.BodyTextured);
    json.key("StripesTextured");
    json.value(s.StripesTextured);
    json.key("ShowButtons");
    json.value(s.ShowButtons);
    json.key("Thumbnail");
    writePictureSize(json, s.Thumbnail);
    json.key("Texture");
    writePictureSize(json, s.Texture);
    json.endObject();
}

int runInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1)
        return usage(err, InfoUsage);
    const QString path = args.first();
    QString text;
    // The text is handed out through a variable, so nothing reaches the output stream unless the
    // whole file could be read. A script that reads the output never sees half a JSON document.
    const int code = runOnFile(path, err, [&] { text = infoJson(path); });
    if (code == 0)
        out << text << "\n";
    return code;
}

int runResaveCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2)
        return usage(err, ResaveUsage);
    // The whole input is read before the output is written, and the output
    // replaces an old file only when complete, so IN and OUT may be the same file.
    return runOnFile(args[0], err, [&] { resave(args[0], args[1]); });
}
