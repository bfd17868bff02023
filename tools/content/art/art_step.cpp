/*
 * Plans the jobs that turn drawings, rigs and fonts into game assets, as a manifest directs.
 * ArtPlan makes a plan for each sheet, lets pictures, flipbooks and rigs add their frames and
 * animations to it, and only then copies it into a job. When that job runs, compileSheet renders
 * the frames or recalls them from the memo, packs them into pages, and writes the pages with their
 * descriptions. Each job carries a hash of its inputs. Without a manifest there are no jobs.
 */
#include "content/art/art_step.h"

#include "content/art/armature.h"
#include "content/art/bitmap_font.h"
#include "content/art/drawing.h"
#include "content/art/rig.h"
#include "content/art/sheet.h"
#include "content/yaml.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <tinyxml2.h>

#include <algorithm>
#include <sstream>

namespace ferrowick::content {
namespace {

constexpr std::string_view kManifestFile = "art/pictures.yaml";
const std::string kSheetFolder = "sheets/";
constexpr std::string_view kUsualRigSheet = "battle";

/// What one source adds to a sheet.
struct Contribution {
    Location where;
    // The key under which the rendered frames are remembered. It has to cover everything that
    // render depends on, or old frames would be recalled after a change.
    Hash inputs;
    std::function<Frames()> render;
};

// The name and patterns stay Yaml nodes, so that a fault can point to their place in the manifest.
struct SheetPlan {
    Yaml name;
    Yaml patterns;
    double density = 1;
    bool whenShown = false;
    std::vector<Contribution> contributions = {};
    std::vector<Animation> animations = {};
};

// For each frame: its name on one line, six numbers on the next, then the raw pixels, four bytes
// each, so a 2 by 3 picture takes 24. loadFrames reads exactly this and must change along with it;
// a name must not hold a line break.
std::string storeFrames(const Frames& frames) {
    std::string bytes;
    for (const auto& [name, picture] : frames) {
        bytes += fmt::format("{}\n{} {} {} {} {} {}\n", name, picture.image.width, picture.image.height, picture.left,
                             picture.top, picture.fullWidth, picture.fullHeight);
        bytes.append(reinterpret_cast<const char*>(picture.image.pixels.data()),
                     picture.image.pixels.size() * sizeof(std::uint32_t));
    }
    return bytes;
}

Frames loadFrames(const std::string& bytes) {
    Frames frames;
    std::istringstream stream(bytes);
    // After the pixels of one frame the stream stands at the name of the next, and the loop ends
    // when there is none.
    for (std::string name; std::getline(stream, name);) {
        Cutout picture;
        int width = 0;
        int height = 0;
        (stream >> width >> height >> picture.left >> picture.top >> picture.fullWidth >> picture.fullHeight).ignore();
        picture.image = Image(width, height);
        // The line break after the numbers has been skipped by ignore(), and nothing more, since
        // the first pixel byte may itself look like a blank. The size of the image tells how many
        // bytes follow.
        stream.read(reinterpret_cast<char*>(picture.image.pixels.data()),
                    static_cast<std::streamsize>(picture.image.pixels.size() * sizeof(std::uint32_t)));
        frames.push_back({name, std::move(picture)});
    }
    return frames;
}

/// Renders, on all cores, the sources that are not remembered from an earlier build.
Frames gatherFrames(const SheetPlan& sheet, Output& output) {
    // Each source writes to its own element here and in attempts, so the parallel work needs no
    // lock for either.
    std::vector<Frames> rendered(sheet.contributions.size());
    std::vector<Output> attempts(rendered.size());
    parallelFor(rendered.size(), [&](std::size_t index) {
        const Contribution& source = sheet.contributions[index];
        attempts[index].attempt([&] {
            rendered[index] =
                loadFrames(output.memo.recall(source.inputs, [&] { return storeFrames(source.render()); }));
        });
    });
    Frames frames;
    // Faults and frames are joined in the order of the sources, so the result does not depend on
    // which core finished first.
    for (std::size_t index = 0; index < rendered.size(); ++index) {
        output.faults.insert(output.faults.end(), attempts[index].faults.begin(), attempts[index].faults.end());
        for (Frame& frame : rendered[index]) {
            output.declare(Kind::Frame, frame.name, sheet.contributions[index].where);
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

std::string describeAnimations(const std::vector<std::string>& pages, const std::vector<Animation>& animations) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.InsertEndChild(document.NewElement("library"))->ToElement();
    tinyxml2::XMLElement* sheets = root->InsertNewChildElement("sheets");
    for (const std::string& page : pages)
        sheets->InsertNewChildElement("sheet")->SetText(page.c_str());
    tinyxml2::XMLElement* list = root->InsertNewChildElement("animations");
    for (const Animation& animation : animations) {
        tinyxml2::XMLElement* entry = list->InsertNewChildElement("animation");
        entry->InsertNewChildElement("name")->SetText(animation.name.c_str());
        entry->InsertNewChildElement("delay")->SetText(fmt::to_string(animation.frameSeconds).c_str());
        for (const std::string& frame : animation.frames)
            entry->InsertNewChildElement("spriteFrame")->SetText(frame.c_str());
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The text belongs to the printer, and is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

void compileSheet(const SheetPlan& sheet, Output& output) {
    const Location& where = sheet.name.where();
    std::vector<std::string> pages;
    for (const Page& page : pack(gatherFrames(sheet, output), where)) {
        // Pages are numbered by how many came before: battle_0, battle_1.
        const std::string stem = fmt::format("{}_{}", sheet.name.text(), pages.size());
        pages.push_back(stem + ".plist");
        output.write(kSheetFolder + stem + ".png", encodePng(page.image), where);
        output.write(kSheetFolder + pages.back(), describeSheet(page, stem + ".png", sheet.density, sheet.whenShown),
                     where);
        // A file of animations loads its sheets itself.
        if (sheet.animations.empty())
            output.declare(Kind::Sheet, kSheetFolder + pages.back(), where);
    }
    if (sheet.animations.empty())
        return;
    // The delay is for one frame, so 8 frames of 0.1 seconds are declared as 0.8.
    for (const Animation& animation : sheet.animations)
        output.declare(Kind::Animation, animation.name, animation.where,
                       fmt::to_string(animation.frameSeconds * static_cast<double>(animation.frames.size())));
    const std::string path = kSheetFolder + sheet.name.text() + ".xml";
    output.write(path, describeAnimations(pages, sheet.animations), where);
    output.declare(Kind::AnimationFile, path, where);
}

bool fitsAny(const std::string& name, const Yaml& patterns) {
    return std::ranges::any_of(patterns.items(),
                               [&](const Yaml& pattern) { return fitsPattern(name, pattern.text()); });
}

/// Sorts the sources into jobs, as the manifest says.
class ArtPlan {
public:
    ArtPlan(const Sources& sources, const Source& manifest)
        : sources_(sources), manifestHash_(manifest.hash), manifest_(Yaml::parse(manifest)) {
        manifest_.allowKeys({"whole", "sheets", "animations", "fonts"});
        for (const auto& [name, sheet] : manifest_["sheets"].entries()) {
            sheet.allowKeys({"pictures", "density", "whenShown"});
            sheets_.push_back({name, sheet["pictures"], sheet.number("density", 1), sheet.flag("whenShown", false)});
        }
    }

    // Callable only on a plan that is being given up, as it moves the jobs out. The order matters:
    // a flipbook looks for its pictures among the contributions, so pictures come first, and
    // addSheet copies the plan as it stands, so sheets come last.
    Jobs jobs() && {
        for (const Source* source : pictureSources(sources_))
            addPicture(*source);
        for (const auto& [name, animation] : manifest_["animations"].entries())
            addFlipbook(name, animation);
        addRigs(Rig::readAll(sources_));
        for (const Yaml::Entry& font : manifest_["fonts"].entries())
            addFont(font);
        for (const SheetPlan& sheet : sheets_)
            addSheet(sheet);
        return std::move(jobs_);
    }

private:
    // The first sheet with a fitting pattern wins, so a narrow pattern has to stand in an earlier
    // sheet than a wide one that also fits.
    SheetPlan& sheetOf(const std::string& picture, const Location& where) {
        const auto takes = [&](const SheetPlan& sheet) { return fitsAny(picture, sheet.patterns); };
        const auto sheet = std::ranges::find_if(sheets_, takes);
        if (sheet == sheets_.end())
            throw SourceError(where, fmt::format("no sheet takes \"{}\"", picture),
                              fmt::format("see {}", kManifestFile));
        return *sheet;
    }

    void addPicture(const Source& source) {
        const std::string name = pictureName(source);
        const Location where{source.path};
        // Refers to the sources and not to this plan, which planArt builds as a temporary and
        // which is gone by the time a job runs.
        const auto draw = [&sources = sources_, &source](double density) {
            return Drawing(sources, source).render(density);
        };
        Hash inputs = Drawing::inputs(sources_, source);
        // Such a picture becomes a file of its own at density 1 and goes into no sheet, so no
        // sheet pattern needs to fit it.
        if (fitsAny(name, manifest_["whole"])) {
            const auto write = [=](Output& output) {
                const Image picture = draw(1);
                output.write(name, isOpaque(picture) ? encodeOpaquePng(picture) : encodePng(picture), where);
            };
            jobs_.push_back({source.path, inputs, write, true});
            return;
        }
        // Pictures keep their clear margins, since they may be cropped or cut in nine.
        SheetPlan& sheet = sheetOf(name, where);
        const auto render = [=, density = sheet.density] { return Frames{{name, untrimmed(draw(density))}}; };
        // The density joins the hash because it changes the pixels while the drawing stays the
        // same.
        sheet.contributions.push_back({where, inputs.add(fmt::to_string(sheet.density)), render});
    }

    // All frames of a flipbook must lie in one sheet. If the first is in battle and the second in
    // another sheet, the second is reported as the fault.
    void addFlipbook(const Yaml& name, const Yaml& entry) {
        entry.allowKeys({"delay", "frames"});
        Animation animation{name.text(), name.where(), entry.at("delay").number(), {}};
        const SheetPlan* home = nullptr;
        for (const Yaml& frame : entry.at("frames").items()) {
            const SheetPlan& sheet = sheetOf(frame.text(), frame.where());
            // Only pictures have contributed so far, so every contribution leads back to the
            // source of a drawing.
            const auto draws = [&](const Contribution& source) {
                return pictureName(*sources_.find(source.where.file)) == frame.text();
            };
            // A fitting pattern is not enough, since it also accepts names that no drawing has.
            if (std::ranges::none_of(sheet.contributions, draws) || (home && home != &sheet))
                frame.fail(fmt::format("\"{}\" is not in the sheet of this animation", frame.text()));
            home = &sheet;
            animation.frames.push_back(frame.text());
        }
        if (!home)
            entry.fail("the animation has no frames");
        // home is read-only, so the sheet is looked up once more to be changed; the first frame
        // leads to the same one.
        sheetOf(animation.frames.front(), name.where()).animations.push_back(animation);
    }

    SheetPlan& sheetOf(const Rig& rig) {
        std::vector<std::string> names;
        for (const SheetPlan& sheet : sheets_)
            names.push_back(sheet.name.text());
        // The names are listed in the order of sheets_, so the index of the choice is also the
        // index of the sheet.
        return sheets_[Yaml(rig.settings().text("sheet", kUsualRigSheet), rig.where()).choice(names, "sheet")];
    }

    // A portrait goes to the sheet whose pattern fits its first frame, any other reel to the sheet
    // of its rig. A reel therefore needs at least one animation with at least one frame.
    void addReel(const Rig& rig, const Reel& reel) {
        const std::string& firstFrame = reel.animations.front().frames.front();
        SheetPlan& sheet = reel.isPortrait ? sheetOf(firstFrame, rig.where()) : sheetOf(rig);
        // The reels of a rig share its inputs. The name of the first frame sets their keys apart,
        // or one reel could be given the remembered frames of another.
        sheet.contributions.push_back({rig.where(), rig.inputs().add(firstFrame).add(fmt::to_string(sheet.density)),
                                       std::bind_front(reel.render, sheet.density)});
        std::ranges::copy(reel.animations, std::back_inserter(sheet.animations));
    }

    // A rig may give reels, an armature, or both. The armatures share one atlas and so one job,
    // and a change to any of them compiles them all again.
    void addRigs(const std::vector<Rig>& rigs) {
        std::vector<Rig> armatures;
        Hash armatureInputs;
        for (const Rig& rig : rigs) {
            for (const Reel& reel : rig.reels())
                addReel(rig, reel);
            if (rig.isArmature()) {
                armatures.push_back(rig);
                armatureInputs.add(rig.inputs());
            }
        }
        // compileArmatures needs at least one rig, so an empty list makes no job.
        if (!armatures.empty())
            jobs_.push_back(
                {"armatures", armatureInputs, [=](Output& output) { compileArmatures(armatures, output); }, true});
    }

    void addFont(const Yaml::Entry& font) {
        // The font entry is copied, since a reference to it would not outlive the plan.
        const auto compile = [&sources = sources_, font](Output& output) {
            compileBitmapFont(sources, font.key, font.value, output);
        };
        jobs_.push_back({font.key.text(), Drawing::inputs(sources_, *sources_.find(kManifestFile)), compile, true});
    }

    void addSheet(const SheetPlan& sheet) {
        // Starting from the manifest's hash makes every sheet job depend on the whole manifest. An
        // edited delay runs them again, but the frames can still be recalled, as their own inputs
        // have not changed.
        Hash inputs = manifestHash_;
        for (const Contribution& source : sheet.contributions)
            inputs.add(source.inputs);
        jobs_.push_back(
            {kSheetFolder + sheet.name.text(), inputs, [sheet](Output& output) { compileSheet(sheet, output); }, true});
    }

    const Sources& sources_;
    Hash manifestHash_;
    Yaml manifest_;
    std::vector<SheetPlan> sheets_;
    Jobs jobs_;
};

} // namespace

// The jobs keep references to the sources, which must therefore live until the last job has run.
Jobs planArt(const Sources& sources) {
    const Source* manifest = sources.find(kManifestFile);
    return manifest ? ArtPlan(sources, *manifest).jobs() : Jobs();
}

// Drawings whose base name starts with an underscore are left out, so they need no sheet and get
// no file of their own.
SourceList pictureSources(const Sources& sources) {
    SourceList pictures = sources.below("art", ".svg");
    std::erase_if(pictures, [](const Source* source) { return source->baseName().starts_with('_'); });
    return pictures;
}

std::string pictureName(const Source& source) { return source.nameBelow("art") + ".png"; }

bool fitsPattern(const std::string& name, const std::string& pattern) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace ferrowick::content
