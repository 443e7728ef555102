/*
 * Turns Kivo files into JSON for info and writes them again for resave, both choosing the reader
 * by what DetectKivoFile finds. The JSON side rests on the overloads of put: plain values go
 * straight to the writer, while records go through constexpr tables that pair a key with a member,
 * and a member that holds records leads on to the next table. Problems travel as exceptions up to
 * runOnFile in the two command functions, which makes the message and the exit code.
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

#include <array>

namespace {

// The texts of this file, under the context translators find them in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(KivoTool)
};

// How each kind of field value is written. Records are written through their
// field tables below; these come first so that the tables' writers find them all.
void put(TJsonWriter &json, const QString &s) { json.value(s); }
// A string literal given to put would land here, because pointer to bool is a standard conversion
// and beats the one to QString. Literal texts therefore go to json.value directly, as in
// putFormat.
void put(TJsonWriter &json, bool b) { json.value(b); }
void put(TJsonWriter &json, qint32 n) { json.value(n); }
void put(TJsonWriter &json, quint32 n) { json.value(n); }
void put(TJsonWriter &json, quint8 n) { json.value(int(n)); }
// Only declared here, since the bodies of the record overloads need the tables and the tables need
// field. The call inside field looks up put where that template is defined, and argument-dependent
// lookup does not search an unnamed namespace, so a new kind of value needs its declaration in
// this block as well as a body below.
void put(TJsonWriter &json, const TVector4f &v);
void put(TJsonWriter &json, const TViewRect &r);
void put(TJsonWriter &json, const std::array<quint8, 16> &bytes);
void put(TJsonWriter &json, const QImage &picture);
void put(TJsonWriter &json, const TKVCommand &c);
void put(TJsonWriter &json, const TKVSceneObject &o);
void put(TJsonWriter &json, const TSquare &s);
void put(TJsonWriter &json, const TActivity &a);
void put(TJsonWriter &json, const TKVMat &m);
void put(TJsonWriter &json, const TKVColorScheme &s);
void put(TJsonWriter &json, const TUserPicInfo &t);

template<class T>
void put(TJsonWriter &json, const std::vector<std::unique_ptr<T>> &items)
{
    // An empty list gives an empty array. The pointers must not be null, as they are dereferenced
    // without a test.
    json.beginArray();
    for (const auto &item : items)
        put(json, *item);
    json.endArray();
}

// The field named `name` that writes the member `Member` through put.
template<auto Member>
constexpr TJsonField<typename TJsonMemberOf<decltype(Member)>::Type> field(const char *name)
{
    using Record = typename TJsonMemberOf<decltype(Member)>::Type;
    // Member is a template argument and not a capture, so the lambda has no state and the tables
    // can be constexpr. The key is a separate text: renaming a C++ member leaves the JSON as it
    // was unless the text is changed too.
    return {name, [](TJsonWriter &json, const Record &r) { put(json, r.*Member); }};
}

// The records' keys, named as their fields, in their stored order.
constexpr std::array ObjectFields{
    field<&TKVSceneObject::LibID>("LibID"),
    field<&TKVSceneObject::NoCollision>("NoCollision"),
    field<&TKVSceneObject::Position>("Position"),
    field<&TKVSceneObject::Up>("Up"),
    field<&TKVSceneObject::Direction>("Direction"),
};

// The element type is deduced from the rows, which must all agree, so a field of another record
// placed here by mistake does not compile.
constexpr std::array SquareFields{
    field<&TSquare::Col>("Col"),
    field<&TSquare::Row>("Row"),
    field<&TSquare::Reserved>("Reserved"),
    field<&TSquare::Task>("Task"),
    field<&TSquare::Marker>("Marker"),
    field<&TSquare::MarkerColor>("MarkerColor"),
    field<&TSquare::Value>("Value"),
};

constexpr std::array ActivityFields{
    field<&TActivity::Cols>("Cols"),
    field<&TActivity::Rows>("Rows"),
    field<&TActivity::Squares>("Squares"),
    field<&TActivity::Instructions>("Instructions"),
    field<&TActivity::Kind>("Kind"),
    field<&TActivity::HomePos>("HomePos"),
    field<&TActivity::HomeHeading>("HomeHeading"),
    field<&TActivity::Objects>("Objects"),
    field<&TActivity::SoundFile>("SoundFile"),
    field<&TActivity::IsHTML>("IsHTML"),
    field<&TActivity::SumAnswer>("SumAnswer"),
    field<&TActivity::ShowAxes>("ShowAxes"),
    field<&TActivity::Commands>("Commands"),
    field<&TActivity::Done>("Done"),
    field<&TActivity::SoundLocation>("SoundLocation"),
};

// Writing a mat is recursive: Activities goes through the list overload of put to ActivityFields,
// whose Squares and Objects lead on to SquareFields and ObjectFields.
constexpr std::array MatFields{
    field<&TKVMat::ID>("ID"),
    field<&TKVMat::HomePos>("HomePos"),
    field<&TKVMat::HomeHeading>("HomeHeading"),
    field<&TKVMat::Commands>("Commands"),
    field<&TKVMat::Objects>("Objects"),
    field<&TKVMat::Activities>("Activities"),
    field<&TKVMat::Cols>("Cols"),
    field<&TKVMat::Rows>("Rows"),
    field<&TKVMat::Thumbnail>("Thumbnail"),
    field<&TKVMat::Name>("Name"),
    field<&TKVMat::PictureFile>("PictureFile"),
    field<&TKVMat::Location>("Location"),
    field<&TKVMat::SoundFile>("SoundFile"),
    field<&TKVMat::PerspCamera>("PerspCamera"),
    field<&TKVMat::PerspBase>("PerspBase"),
    field<&TKVMat::TopCamera>("TopCamera"),
    field<&TKVMat::TopBase>("TopBase"),
    field<&TKVMat::GridColor>("GridColor"),
    field<&TKVMat::ShowGrid>("ShowGrid"),
    field<&TKVMat::ShowAxes>("ShowAxes"),
    field<&TKVMat::ActivityIndex>("ActivityIndex"),
    field<&TKVMat::ViewRect>("ViewRect"),
    field<&TKVMat::Shuffled>("Shuffled"),
};

constexpr std::array ShellFields{
    field<&TKVColorScheme::BodyColor>("BodyColor"),
    field<&TKVColorScheme::HeadColor>("HeadColor"),
    field<&TKVColorScheme::StripeColor>("StripeColor"),
    field<&TKVColorScheme::BodyTextured>("BodyTextured"),
    field<&TKVColorScheme::StripesTextured>("StripesTextured"),
    field<&TKVColorScheme::ShowButtons>("ShowButtons"),
    field<&TKVColorScheme::Thumbnail>("Thumbnail"),
    field<&TKVColorScheme::Texture>("Texture"),
};

constexpr std::array TextureFields{
    field<&TUserPicInfo::Number>("Number"),
    field<&TUserPicInfo::FileName>("FileName"),
};

// The numbers carry no keys, so the order X, Y, Z, W is part of the output that a reader of the
// JSON relies on.
void put(TJsonWriter &json, const TVector4f &v)
{
    json.beginArray();
    for (float f : {v.X, v.Y, v.Z, v.W})
        json.value(f);
    json.endArray();
}

// These are the four edges, not a corner with a width and height: Left 10 and Right 50 are written
// as 10 and 50, never as a width of 40.
void put(TJsonWriter &json, const TViewRect &r)
{
    json.beginArray();
    for (qint32 n : {r.Left, r.Top, r.Right, r.Bottom})
        json.value(n);
    json.endArray();
}

// Bytes kept unread are shown as they stand in the file.
void put(TJsonWriter &json, const std::array<quint8, 16> &bytes)
{
    // Two hex digits per byte make a text of 32 characters, leading zeros included: a byte of 10
    // becomes "0a".
    const QByteArray raw(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    json.value(QString::fromLatin1(raw.toHex()));
}

// A picture is shown by its size only: null when there is none.
void put(TJsonWriter &json, const QImage &picture)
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

// A command is a bare number in the array, not an object with a key.
void put(TJsonWriter &json, const TKVCommand &c) { json.value(int(c.Code)); }
void put(TJsonWriter &json, const TKVSceneObject &o) { writeJsonRecord(json, ObjectFields, o); }
void put(TJsonWriter &json, const TSquare &s) { writeJsonRecord(json, SquareFields, s); }
void put(TJsonWriter &json, const TActivity &a) { writeJsonRecord(json, ActivityFields, a); }
void put(TJsonWriter &json, const TKVMat &m) { writeJsonRecord(json, MatFields, m); }
void put(TJsonWriter &json, const TKVColorScheme &s) { writeJsonRecord(json, ShellFields, s); }
void put(TJsonWriter &json, const TUserPicInfo &t) { writeJsonRecord(json, TextureFields, t); }

// The shells of a gallery or the pictures of a library as one array.
template<class List>
void putEach(TJsonWriter &json, const char *name, const List &list)
{
    // Writes its own key, so the caller must have an object open. List needs only Count() and an
    // Items(i) that can be dereferenced, which lets the gallery and the texture library share this
    // code.
    json.key(QString::fromLatin1(name));
    json.beginArray();
    for (int i = 0; i < list.Count(); ++i)
        put(json, *list.Items(i));
    json.endArray();
}

void putFormat(TJsonWriter &json, const char *format)
{
    json.key("format");
    json.value(format);
}

// Opens the file once more and takes the 32-bit number at its start, apart from the LoadFromFile
// call that reads the contents.
qint32 readMark(const QString &path)
{
    qint32 mark = 0;
    readFile(path, [&](TKVReader &r) { mark = r.readInt32(); });
    return mark;
}

// Builds the whole text in memory and returns it only when the file was read to the end; an
// exception discards the unfinished writer with all it held.
QString infoJson(const QString &path)
{
    TJsonWriter json;
    json.beginObject();
    // There is no default branch: a new kind without a case of its own would come out as an empty
    // object here, and resave would write nothing for it.
    switch (DetectKivoFile(path)) {
    case TKivoFileKind::MatSet: {
        const TMatSetFile file = ReadMatSet(path, Text::tr("Not a valid Kivo mat file"));
        putFormat(json, "mat-set");
        json.key("version");
        json.value(file.Version);
        json.key("mats");
        put(json, file.Mats);
        break;
    }
    case TKivoFileKind::Program: {
        qint32 version = 0;
        TKVProgram program;
        readFile(path, [&](TKVReader &r) {
            version = r.readInt32();
            // The version was read from the first four bytes, and ReadProgramFile expects to start
            // at the beginning. Without going back it would take the bytes after the version for
            // the version.
            r.device()->seek(0);
            program = ReadProgramFile(r);
        });
        putFormat(json, "program");
        json.key("version");
        json.value(version);
        json.key("mats");
        put(json, program.Mats);
        json.key("currentMatID");
        json.value(program.CurrentMatID);
        json.key("defaultColours");
        json.value(program.DefaultColours);
        json.key("shell");
        // The key is written in both cases, so a reader always finds "shell"; null means that the
        // program uses the default colours.
        if (program.DefaultColours)
            json.null();
        else
            put(json, program.Shell);
        break;
    }
    case TKivoFileKind::Gallery: {
        TKVGallery gallery;
        gallery.LoadFromFile(path);
        putFormat(json, "gallery");
        json.key("mark");
        json.value(readMark(path));
        putEach(json, "shells", gallery);
        break;
    }
    case TKivoFileKind::LegacyShell: {
        TKVColorScheme shell;
        shell.LoadFromFile(path);
        putFormat(json, "shell");
        json.key("shell");
        put(json, shell);
        break;
    }
    case TKivoFileKind::TextureLibrary: {
        TUserTextureLib lib;
        lib.LoadFromFile(path);
        putFormat(json, "texture-library");
        json.key("mark");
        json.value(readMark(path));
        putEach(json, "entries", lib);
        break;
    }
    case TKivoFileKind::Unknown:
        throw EBadFile(Text::tr("Not a Kivo file"));
    }
    json.endObject();
    return json.text();
}

// Each branch finishes loading before it calls a save function, which is what lets
// runResaveCommand accept the same path for both. A file that cannot be read throws before the
// output is touched.
void resave(const QString &in, const QString &out)
{
    switch (DetectKivoFile(in)) {
    case TKivoFileKind::MatSet:
        SaveMatSet(out, ReadMatSet(in, Text::tr("Not a valid Kivo mat file")).Mats);
        break;
    case TKivoFileKind::Program: {
        const TKVProgram program = ReadProgramFile(in);
        // A null shell stands for the default colours. Otherwise the pointer refers into
        // `program`, which outlives the call.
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
        // The gallery takes ownership and `shell` is empty from here on, so loading has to come
        // first.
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

// Returns the exit code for wrong usage, so that a command can print its line and leave in one
// statement.
int usage(QTextStream &err, const char *line)
{
    err << Text::tr("usage:") << " kivo-tool " << Text::tr(line) << "\n";
    err.flush();
    return 2;
}


} // namespace


int runInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1)
        return usage(err, InfoUsage);
    const QString path = args.first();
    QString text;
    // The text is only collected inside the guarded work and printed after it succeeded, so
    // standard output gets a complete JSON document or nothing.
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
