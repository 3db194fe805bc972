#include "made_backdrops.h"

#include "drawing_conditions.h"
#include "picture_catalogue.h"

#include <QBuffer>
#include <QDataStream>
#include <QMutex>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <map>

namespace rt::pictures {
namespace {

constexpr quint32 kMagic = 0x4b4d4231;   // "KMB1"

// One made picture: its request and where its pixels lie in the resource.
struct Entry {
    BackdropRequest request;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype bytesPerLine = 0;
    const uchar* pixels = nullptr;
};

struct MadeSet {
    QByteArray facts;
    QByteArray stamps;
    std::vector<Entry> entries;
    bool stampsHeld = false;
};

QDataStream& operator<<(QDataStream& out, const BackdropRequest& request)
{
    return out << qint32(request.look) << request.size << request.highlighted << request.caption << request.icon;
}

QDataStream& operator>>(QDataStream& in, BackdropRequest& request)
{
    qint32 look = 0;
    in >> look >> request.size >> request.highlighted >> request.caption >> request.icon;
    request.look = PlaceholderLook(look);
    return in;
}

// The bytes before a picture's pixels that start them at a multiple of 16 from the start
// of the set: where the set lies so aligned too, the pixels are read where they lie.
qint64 paddingAt(qint64 position)
{
    return (16 - position % 16) % 16;
}

// The set in `data`, which outlives it; empty where the data is not such a set.
MadeSet readSet(const uchar* data, qint64 size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 count = 0;
    MadeSet set;
    in >> magic >> set.facts >> set.stamps >> count;
    if (magic != kMagic || in.status() != QDataStream::Ok)
        return {};
    for (quint32 i = 0; i < count; ++i) {
        Entry entry;
        qint32 format = 0;
        qint64 bytesPerLine = 0;
        qint64 length = 0;
        in >> entry.request >> format >> bytesPerLine >> length;
        in.skipRawData(int(paddingAt(buffer.pos())));
        if (in.status() != QDataStream::Ok || length != bytesPerLine * entry.request.size.height()
            || buffer.pos() + length > size)
            return {};
        entry.format = QImage::Format(format);
        entry.bytesPerLine = bytesPerLine;
        entry.pixels = data + buffer.pos();
        in.skipRawData(int(length));
        set.entries.push_back(std::move(entry));
    }
    set.stampsHeld = stampsHold(set.stamps);
    return set;
}

// The set in a resource, read once: the files it stamps do not change while the program runs.
const MadeSet& setIn(const QString& resource)
{
    static QMutex mutex;
    static std::map<QString, MadeSet> sets;   // its elements stay where they are
    const QMutexLocker lock(&mutex);
    auto found = sets.find(resource);
    if (found == sets.end()) {
        const QResource file(resource);
        const bool readable = file.isValid() && file.compressionAlgorithm() == QResource::NoCompression;
        found = sets.emplace(resource, readable ? readSet(file.data(), file.size()) : MadeSet()).first;
    }
    return found->second;
}

} // namespace

std::vector<BackdropRequest> backdropsMadeAtBuild()
{
    std::vector<BackdropRequest> requests;
    for (const CatalogueEntry& entry : catalogue())
        if (entry.look == PlaceholderLook::Splash || entry.look == PlaceholderLook::LogInBackdrop
            || entry.look == PlaceholderLook::LogInButton)
            requests.push_back({entry.look, QSize(entry.width, entry.height), entry.highlighted,
                                entry.caption ? QString::fromUtf16(entry.caption) : QString(),
                                entry.icon ? QString::fromUtf16(entry.icon) : QString()});
    return requests;
}

QByteArray writeMadeBackdrops(const QByteArray& facts, const QByteArray& stamps,
                              const std::vector<MadeBackdrop>& backdrops)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << facts << stamps << quint32(backdrops.size());
    for (const MadeBackdrop& backdrop : backdrops) {
        const QImage& image = backdrop.image;
        out << backdrop.request << qint32(image.format()) << qint64(image.bytesPerLine()) << qint64(image.sizeInBytes());
        out.writeRawData(QByteArray(paddingAt(bytes.size()), '\0').constData(), int(paddingAt(bytes.size())));
        out.writeRawData(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    }
    return bytes;
}

std::optional<QPixmap> madeBackdrop(const BackdropRequest& request, const IconTheme& theme, QStringView resource)
{
    const MadeSet& set = setIn(resource.toString());
    const auto entry = std::find_if(set.entries.begin(), set.entries.end(),
                                    [&](const Entry& made) { return made.request == request; });
    if (entry == set.entries.end() || !set.stampsHeld || set.facts != drawingFacts(theme))
        return std::nullopt;
    // Pixels that lie on a word boundary are shown where they lie in the program's file, read
    // only (a painter on the pixmap would copy them first); others are copied once.
    if (quintptr(entry->pixels) % alignof(quint32) == 0)
        return QPixmap::fromImage(QImage(entry->pixels, request.size.width(), request.size.height(),
                                         entry->bytesPerLine, entry->format),
                                  Qt::NoFormatConversion);
    QImage image(request.size, entry->format);
    if (image.bytesPerLine() != entry->bytesPerLine)
        return std::nullopt;
    std::memcpy(image.bits(), entry->pixels, size_t(image.sizeInBytes()));
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace rt::pictures
