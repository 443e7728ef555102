#include "wmawriter.h"

#include "wmaencoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <memory>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TWmaWriter)
};

QString &encoderFolder()
{
    static QString folder;
    return folder;
}

TCreateWmaEncoder &cachedFactory()
{
    static TCreateWmaEncoder factory = nullptr;
    return factory;
}

// The encoder library's factory, loaded once and kept loaded for the rest of
// the run (the encoders it made may outlive any one writer). nullptr, with
// `error` set, when the library is missing or is not ours.
TCreateWmaEncoder encoderFactory(QString *error)
{
    TCreateWmaEncoder &factory = cachedFactory();
    if (factory)
        return factory;
    const QString folder = encoderFolder().isEmpty() ? QCoreApplication::applicationDirPath() : encoderFolder();
    // Never unloaded: code of the library runs until the program ends. The
    // handles are kept (a QLibrary going away does not unload its library).
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    auto library = std::make_unique<QLibrary>(QDir(folder).filePath(QStringLiteral(KIVO_WMA_ENCODER_LIBRARY)));
    if (library->load())
        factory = reinterpret_cast<TCreateWmaEncoder>(library->resolve(KIVO_WMA_ENCODER_FACTORY));
    if (factory)
        loaded.push_back(std::move(library));
    if (!factory) {
        qWarning("WMA encoder: %s", qPrintable(library->errorString()));
        *error = Text::tr("The sound encoder that records sounds is missing (%1). "
                          "Install Kivo again to record sounds.")
                     .arg(QStringLiteral(KIVO_WMA_ENCODER_LIBRARY));
    }
    return factory;
}

} // namespace

TWmaWriter::TWmaWriter() = default;

TWmaWriter::~TWmaWriter() = default;

void TWmaWriter::SetEncoderFolder(const QString &folder)
{
    encoderFolder() = folder;
    // Looked for again in the new folder by the next open().
    cachedFactory() = nullptr;
}

bool TWmaWriter::open(const QString &path, int sampleRate, int channels)
{
    m_error.clear();
    if (!m_encoder) {
        const TCreateWmaEncoder create = encoderFactory(&m_error);
        if (!create)
            return false;
        m_encoder.reset(create());
    }
    return m_encoder->open(path, sampleRate, channels);
}

bool TWmaWriter::isOpen() const
{
    return m_encoder && m_encoder->isOpen();
}

bool TWmaWriter::write(std::span<const std::int16_t> interleaved)
{
    return m_encoder && m_encoder->write(interleaved);
}

bool TWmaWriter::finish()
{
    return m_encoder && m_encoder->finish();
}

void TWmaWriter::cancel()
{
    if (m_encoder)
        m_encoder->cancel();
}

QString TWmaWriter::errorString() const
{
    return m_encoder && m_error.isEmpty() ? m_encoder->errorString() : m_error;
}

std::int64_t TWmaWriter::framesWritten() const
{
    return m_encoder ? m_encoder->framesWritten() : 0;
}
