// Generates one skin folder from the lists in assets/. Needs no display.
//
//   skingen style    <colors.txt> <skin folder> <fragment.qss>...
//   skingen pictures <colors.txt> <skin folder> <icons.txt> <icon font> <ffmpeg> <rcc>

#include "ColorTable.h"
#include "ListFile.h"
#include "PictureList.h"
#include "PicturePainter.h"
#include "Shapes.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

namespace {

// Serves as both the frame count and the frame rate, so a change makes the animation smoother or
// coarser but not longer.
constexpr int kAnimationFrames = 25; // one second

struct Programs {
    QString ffmpeg;
    QString rcc;
};

// Feeds the input to the program and returns what it prints to standard output. Its error output
// goes straight to ours, so messages never mix with the returned bytes.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    process.write(input);
    // The program sees the end of its input only once the channel is closed; one that reads to the
    // end would otherwise wait forever, as the wait below has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Failure(program + " failed");
    return process.readAllStandardOutput();
}

// The colour tokens stay in style.ss: the program fills them from skin.xml, which a user may edit.
void writeStyle(const ColorTable& colors, const QDir& skin, const QStringList& fragments)
{
    static const QRegularExpression kToken(R"(\$\((\w+)\))");
    QByteArray sheet;
    for (const QString& fragment : fragments) {
        const QByteArray text = readFile(fragment);
        for (auto tokens = kToken.globalMatch(text); tokens.hasNext();) {
            // Tokens are only checked here, not replaced: $(name) must name a known colour.
            // Nothing is written until every fragment has passed, so an unknown name leaves the
            // old style files as they were.
            if (const QString role = tokens.next().captured(1); !colors.has(role))
                throw Failure(fragment + ": no colour is named " + role);
        }
        sheet += text + '\n';
    }
    writeFile(skin.filePath("style.ss"), sheet);
    writeFile(skin.filePath("skin.xml"), colors.skinXml());
}

QByteArray png(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Pipes all frames through ffmpeg as one headerless block. The size and pixel format in the
// arguments are all ffmpeg knows of it, so each frame must be RGBA of exactly this size, with 4
// bytes a pixel and no row padding.
QByteArray gif(const PicturePainter& painter, const QSize& size, const QString& ffmpeg)
{
    QByteArray frames;
    for (int i = 0; i < kAnimationFrames; ++i) {
        // The phase ends at 24 / 25 = 0.96 and not at 1, since the next step is the first frame of
        // the repeat.
        const QImage frame = painter.paintGifFrame(qreal(i) / kAnimationFrames);
        frames.append(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes()));
    }
    // The text is cut at spaces, so no single argument may contain one. The filter reads the
    // frames twice, first to build one palette for the whole animation and then to apply it. With
    // gifflags 0 each frame is stored whole, not as a difference from the one before.
    const QString arguments = "-v error -f rawvideo -pix_fmt rgba -s %1x%2 -r %3 -i - -gifflags 0 "
                              "-vf split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none -f gif -";
    return run(ffmpeg, arguments.arg(size.width()).arg(size.height()).arg(kAnimationFrames).split(' '), frames);
}

void writePictures(const ColorTable& colors, const QDir& skin, const QVector<Picture>& pictures, const Shapes& shapes,
                   const Programs& programs)
{
    // Clears out pictures that are no longer in the list. Files directly in the skin folder, such
    // as style.ss and skin.xml, stay.
    for (const QString& folder : skin.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(skin.filePath(folder)).removeRecursively();

    // Deleted when this function returns, so rcc has to run before that.
    const QTemporaryDir resources;
    QString resourceList;
    // A name such as ":/a/b.png" goes to a/b.png in the temporary folder and into the resource
    // list; any other name is a path within the skin folder.
    const auto store = [&](const QString& file, const QByteArray& content) {
        const bool isResource = file.startsWith(":/");
        writeFile(isResource ? resources.filePath(file.mid(2)) : skin.filePath(file), content);
        if (isResource)
            resourceList += "<file>" + file.mid(2) + "</file>";
    };

    for (const Picture& picture : pictures) {
        try {
            const PicturePainter painter(picture, colors, shapes);
            if (picture.file.endsWith(".gif")) {
                store(picture.file, gif(painter, picture.size, programs.ffmpeg));
            } else {
                store(picture.file, png(painter.paint(1)));
                store(QString(picture.file).replace(".png", "@2x.png"), png(painter.paint(2)));
            }
        } catch (const Failure& failure) {
            // Adds the picture's place to the message, since an error from a shape or from ffmpeg
            // does not tell which picture caused it.
            throw Failure(picture.place + ": " + failure.what());
        }
    }

    // The list sits beside the files because rcc resolves its relative paths from the list's own
    // folder.
    const QString qrc = resources.filePath("resources.qrc");
    writeFile(qrc, "<RCC><qresource>" + resourceList.toUtf8() + "</qresource></RCC>");
    run(programs.rcc, {"--binary", "--no-compress", qrc, "-o", skin.filePath("resources.rcc")});
}

void generate(const QStringList& arguments)
{
    const QString command = arguments.value(0);
    // Counts include the command itself: pictures takes exactly six more arguments, style at least
    // three, so one fragment is the minimum. The indexing below relies on this check.
    const bool isPictures = command == "pictures" && arguments.size() == 7;
    if (!isPictures && (command != "style" || arguments.size() < 4))
        throw Failure("usage: skingen style|pictures <colors.txt> <skin folder> ...");

    const QDir skin(arguments[2]);
    // The folder's last name doubles as the skin's name: skins/dark selects "dark".
    const ColorTable colors(arguments[1], skin.dirName());
    if (isPictures)
        writePictures(colors, skin, readPictureList(arguments[3]), Shapes(arguments[4]), {arguments[5], arguments[6]});
    else
        writeStyle(colors, skin, arguments.mid(3));
}

} // namespace

int main(int argc, char** argv)
{
    // The environment has to be set before the application object exists, as Qt chooses its
    // platform plugin while constructing it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Declared before the application so that it is destroyed after it.
    const QTemporaryDir runtimeFolder; // Qt warns where there is none
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const QGuiApplication application(argc, argv);
    try {
        generate(QCoreApplication::arguments().mid(1));
    } catch (const Failure& failure) {
        std::cerr << "skingen: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
