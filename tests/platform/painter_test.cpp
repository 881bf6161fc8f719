/*
 * Paints draw lists with a software renderer and compares the pixels, to show that the painter's
 * shortcuts do not alter the picture. The tests cover dropped textures, the leaving out of hidden
 * parts, the mending of chosen places in a kept picture, and sheets that are cut short or damaged.
 * Some use the fixture's small surface, others an offscreen picture with a renderer of its own.
 * Besides the pixels, the painter's counts of screenfuls and triangles show whether work was
 * really saved, since a correct picture alone would not.
 */
#include "platform/painter.h"

#include <gmock/gmock.h>

#include "platform/windowless_device.h"
#include "runtime/archive.h"
#include "runtime/stage.h"
#include "tests/support/offscreen_picture.h"
#include "tests/support/scratch_folder.h"

namespace {

// An eighth of the stage's 800 by 480 each way, so a pixel here stands for 8 by 8 stage units.
constexpr SDL_Rect kScreen{0, 0, 100, 60};

struct PainterTest : testing::Test {
  ~PainterTest() override {
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  std::vector<Uint32> paint(platform::Painter& painter, const rt::DrawList& list,
                            const rt::Rect& view = rt::Stage::kGameArea) {
    // Black everywhere first, so that nothing of an earlier painting can pass for part of this
    // one.
    SDL_FillRect(surface, nullptr, 0);
    painter.paint(list, view, kScreen);
    // SDL may hold drawing commands back in a batch; until they are flushed, the surface may lack
    // them.
    SDL_RenderFlush(renderer);
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    // Rows of 100 four-byte pixels have no padding between them, so the surface can be copied as
    // one run.
    return {pixels, pixels + kScreen.w * kScreen.h};
  }

  const rt::Art art = platform::loadArt();
  // Must be declared before the renderer, whose initializer uses it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreen.w, kScreen.h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
};

TEST_F(PainterTest, PaintsTheSameAfterItsTexturesWereDroppedOrLost) {
  platform::WindowlessDevice device;
  rt::Stage stage(art, device, 1);
  stage.root().addChild(std::make_shared<rt::Clip>(stage, "MainClass"));
  rt::DrawList list;
  stage.paint(list);

  platform::Painter painter(renderer, art, platform::assetsFolder());
  const auto first = paint(painter, list);
  EXPECT_LT(std::ranges::count(first, 0u), std::ssize(first) / 10) << "it is mostly black";
  // All the drawings together are more than it keeps.
  for (int sprite = 0; sprite < std::ssize(art.sprites); ++sprite)
    paint(painter, {{sprite, {rt::Matrix::place({400, 240})}}});
  EXPECT_EQ(paint(painter, list), first);
  painter.forgetTextures();
  EXPECT_EQ(paint(painter, list), first);

  // The surface is not cleared in between, so it must still hold the last painting, pixel for
  // pixel.
  painter.rehearse();
  SDL_RenderFlush(renderer);
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  EXPECT_EQ(std::vector(pixels, pixels + kScreen.w * kScreen.h), first)
      << "getting the renderer ready draws nothing";
}

TEST_F(PainterTest, LeavesOutOnlyWhatIsReallyCovered) {
  const rt::Matrix whole = rt::Matrix::place({}, 0, 800, 480);
  const rt::DrawItem red{rt::DrawItem::kSquare, {whole, {1, 0, 0}}};
  constexpr rt::Color kBlue{0, 0, 1};
  // Each of these fails to hide the top left pixel for another reason: it is half transparent, it
  // is limited to the right half, or it is turned. The turned square's bounding box, about -95 to
  // 895 by -200 to 790, holds the whole stage, yet its edge crosses y = 0 at about x = 200, so the
  // corner lies outside it. A painter that judged by the box would wrongly drop the red.
  const rt::Brush partCovers[] = {{whole, {0, 0, 1, 0.5f}},
                                  {whole, kBlue, rt::Rect{400, 0, 400, 480}},
                                  {rt::Matrix::place({400, -200}, 45, 700, 700), kBlue}};
  platform::Painter painter(renderer, art, platform::assetsFolder());
  for (const rt::Brush& cover : partCovers)
    EXPECT_NE(paint(painter, {red, {rt::DrawItem::kSquare, cover}})[0] & 0xff0000, 0u);
}

// What a solid thing hides is not drawn, and what shows of the rest is as it was.
TEST_F(PainterTest, CutsAwayWhatIsHiddenAndNothingElse) {
  tests::OffscreenPicture picture;
  ASSERT_TRUE(picture.film) << SDL_GetError();
  const int room = art.findSprite("level1/room");
  ASSERT_GE(room, 0);
  const rt::DrawItem backdrop{room, {rt::Matrix::place({-300, -200}, 0, 1.3f, 1.3f)}};
  // It spans 50.4 to 150.4 by 30.2 to 90.2. The pixel centres inside run from 50.5 to 149.5 and
  // from 30.5 to 89.5, which makes the 100 by 60 pixels counted below.
  const rt::DrawItem hider{rt::DrawItem::kSquare,
                           {rt::Matrix::place({50.4f, 30.2f}, 0, 100, 60), {0, 1, 0}}};
  const SDL_Rect& kFilm = tests::OffscreenPicture::kFilm;
  // As large as the film, so that one unit is one pixel and the positions can be checked as pixel
  // numbers.
  const rt::Rect view{0, 0, kFilm.w, kFilm.h};
  platform::Painter painter(picture.renderer, art, platform::assetsFolder());
  const auto whole = picture.paint(painter, {backdrop}, view);
  const auto cut = picture.paint(painter, {backdrop, hider}, view);
  // Backdrop and square together come to one screenful; a backdrop drawn whole would add the
  // square's area a second time.
  EXPECT_NEAR(painter.screenfuls(), 1, 0.01) << "the backdrop is drawn only around the square";

  int hidden = 0, worst = 0;
  for (int y = 0; y < kFilm.h; ++y)
    for (int x = 0; x < kFilm.w; ++x) {
      const Uint32 pixel = cut[y * kFilm.w + x], before = whole[y * kFilm.w + x];
      if (x >= 50 && x < 150 && y >= 30 && y < 90) {
        hidden += (pixel & 0xffffff) == 0x00ff00;
        continue;
      }
      // The channels are compared one by one: a difference of one step in red would look like
      // 65536 in the pixel as a whole.
      for (const int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int(pixel >> shift & 255) - int(before >> shift & 255)));
    }
  EXPECT_EQ(hidden, 100 * 60);
  EXPECT_LE(worst, 1) << "texture coordinates of a piece may round otherwise than the whole's";
}

// Mended pieces that lie within a drawing's solid areas go unblended; those at its edge blend.
// A square at 0.999 is painted as an opaque one but hides nothing: so a turned one may leave out
// what it covers, and nothing that shows.
TEST_F(PainterTest, ATurnedSolidThingHidesWhatItCovers) {
  tests::OffscreenPicture picture;
  ASSERT_TRUE(picture.film) << SDL_GetError();
  const int room = art.findSprite("level1/room");
  ASSERT_GE(room, 0);
  const rt::DrawItem backdrop{room, {rt::Matrix::place({-300, -200}, 0, 1.3f, 1.3f)}};
  const SDL_Rect& kFilm = tests::OffscreenPicture::kFilm;
  const rt::Rect view{0, 0, kFilm.w, kFilm.h};
  platform::Painter painter(picture.renderer, art, platform::assetsFolder());
  for (const float degrees : {7.f, -15.f}) {
    // The right-hand matrix applies first and moves the unit square's middle to the origin, so the
    // 100 by 80 shape turns about its own centre at (100.3, 60.6).
    const rt::Matrix turned =
        rt::Matrix::place({100.3f, 60.6f}, degrees, 100, 80) * rt::Matrix::place({-0.5f, -0.5f});
    const auto shown = picture.paint(
        painter, {backdrop, {rt::DrawItem::kSquare, {turned, {0, 1, 0, 0.999f}}}}, view);
    // The count is that of the latest painting, so it has to be taken before the next one.
    const float whole = painter.screenfuls();
    const auto cut =
        picture.paint(painter, {backdrop, {rt::DrawItem::kSquare, {turned, {0, 1, 0}}}}, view);
    // At least a twentieth of the screen must be saved; equal pixels alone would also pass if
    // nothing were cut.
    EXPECT_LT(painter.screenfuls(), whole - 0.05f) << degrees << " degrees";
    int worst = 0;
    for (std::size_t i = 0; i < cut.size(); ++i)
      worst = std::max(worst, tests::worstChannel(cut[i], shown[i]));
    EXPECT_LE(worst, 1) << degrees << " degrees";
  }
}

TEST_F(PainterTest, MendsTheEdgeOfASolidDrawingAsItWasPainted) {
  tests::OffscreenPicture picture;
  ASSERT_TRUE(picture.film) << SDL_GetError();
  const int land = art.findSprite("common/winter_land");
  ASSERT_GE(land, 0);
  const SDL_Rect& kFilm = tests::OffscreenPicture::kFilm;
  const rt::DrawList list{{rt::DrawItem::kSquare, {rt::Matrix::place({}, 0, 800, 480), {0, 0, 1}}},
                          {land, {rt::Matrix::place({0, 480})}}};
  platform::Painter painter(picture.renderer, art, platform::assetsFolder());
  const auto whole = picture.paint(painter, list, rt::Stage::kGameArea);

  // A chequerboard, so that nothing lies wholly within the mended places.
  std::vector<rt::Rect> cells;
  // Rows of 4 by 4 cells start by turns at x = 0 and x = 4: for y = 4, 4 / 4 % 2 * 4 gives 4.
  // Cells in a row are 8 apart, so half of the film is mended.
  for (int y = 0; y < kFilm.h; y += 4)
    for (int x = y / 4 % 2 * 4; x < kFilm.w; x += 8) cells.push_back({float(x), float(y), 4, 4});
  // Mending goes into the picture painted just before, so the film must be the target again.
  SDL_SetRenderTarget(picture.renderer, picture.film);
  painter.mend(list, rt::Stage::kGameArea, kFilm, cells);
  const auto mended = picture.read(picture.film);
  int worst = 0;
  // The whole film is compared: mended cells must match the first painting, and the cells between
  // them must have stayed as they were.
  for (std::size_t i = 0; i < whole.size(); ++i)
    for (const int shift : {0, 8, 16})
      worst =
          std::max(worst, std::abs(int(mended[i] >> shift & 255) - int(whole[i] >> shift & 255)));
  EXPECT_LE(worst, 1);
}

TEST_F(PainterTest, ClearsOnlyWhereNothingSolidCovers) {
  // Starts from white, so that a place that was neither cleared nor covered shows. The pointer
  // returned leads into the surface itself and is no copy: the next call overwrites what it shows,
  // so each result must be checked before painting again.
  const auto paintOverWhite = [&](platform::Painter& painter, const rt::DrawList& list) {
    SDL_FillRect(surface, nullptr, 0xffffff);
    painter.paint(list, rt::Stage::kGameArea, kScreen);
    SDL_RenderFlush(renderer);
    return static_cast<const Uint32*>(surface->pixels);
  };
  const rt::DrawItem left{rt::DrawItem::kSquare, {rt::Matrix::place({}, 0, 400, 480), {1, 0, 0}}};
  const rt::DrawItem right{rt::DrawItem::kSquare,
                           {rt::Matrix::place({400, 0}, 0, 400, 480), {0, 0, 1}}};
  platform::Painter painter(renderer, art, platform::assetsFolder());
  const Uint32* halves = paintOverWhite(painter, {left});
  // Pixel 5 of the top row lies at stage x 40 to 48, in the left half; pixel 95, at 760 to 768,
  // lies in the right.
  EXPECT_EQ(halves[5] & 0xffffff, 0xff0000u);
  EXPECT_EQ(halves[95] & 0xffffff, 0u) << "the uncovered half is cleared";
  const Uint32* both = paintOverWhite(painter, {left, right});
  EXPECT_EQ(both[95] & 0xffffff, 0x0000ffu);

  // A kept picture mended in many small places, as a level is, all under one backdrop.
  std::vector<rt::Rect> places;
  // Twenty columns by twelve rows make 240 places, which together cover the screen exactly once.
  // Clearing them before the backdrop is drawn would bring the count to about 2 screenfuls.
  for (int y = 0; y < kScreen.h; y += 5)
    for (int x = 0; x < kScreen.w; x += 5) places.push_back({float(x), float(y), 5, 5});
  const rt::DrawItem backdrop{rt::DrawItem::kSquare,
                              {rt::Matrix::place({}, 0, 800, 480), {1, 0, 0}}};
  painter.mend({backdrop}, rt::Stage::kGameArea, kScreen, places);
  EXPECT_NEAR(painter.screenfuls(), 1, 0.01) << "nothing is cleared under it first";
}

// A thing that changed lies across many mended places; cut at each, it would cost the renderer
// a quad apiece.
TEST_F(PainterTest, DrawsWholeWhatTheMendedPlacesHoldWhole) {
  std::vector<rt::Rect> places;
  for (int y = 0; y < kScreen.h; y += 5)
    for (int x = 0; x < kScreen.w; x += 5) places.push_back({float(x), float(y), 5, 5});
  std::vector<rt::Rect> holed = places;
  // The hole lies inside the square's area, so the places no longer hold the square whole.
  std::erase(holed, rt::Rect{30, 25, 5, 5});
  // On the screen from (10.2, 10.2) to (59.8, 39.8), so that it touches whole pixels only in part.
  const rt::DrawItem square{rt::DrawItem::kSquare,
                            {rt::Matrix::place({81.6f, 81.6f}, 0, 396.8f, 236.8f), {1, 0, 0}}};
  platform::Painter painter(renderer, art, platform::assetsFolder());
  // A whole quad is 2 triangles. With the hole, the square is cut at the places it touches:
  // columns from 10 to 60 and rows from 10 to 40 are 10 by 6 places, less the missing one, so 59
  // quads or 118 triangles.
  for (const auto& [areas, triangles] :
       {std::pair{places, 2L}, std::pair{holed, 2L * (10 * 6 - 1)}}) {
    painter.mend({square}, rt::Stage::kGameArea, kScreen, areas);
    EXPECT_EQ(painter.triangles(), triangles) << areas.size() << " places";
  }
}

TEST_F(PainterTest, RefusesASheetThatIsCutShort) {
  const tests::ScratchFolder folder;
  const rt::Sheet& sheet = art.sheets[art.sprites[0].sheet];
  std::filesystem::copy(platform::assetsFolder() / sheet.file, folder.path());
  // Keeps only the first 100 bytes of this sheet's data. The painter can still be built on such a
  // folder; the refusal comes when a sprite of the sheet is painted.
  std::filesystem::resize_file(folder / sheet.file, sheet.offset + 100);
  platform::Painter painter(renderer, art, folder.path());
  EXPECT_THROW(paint(painter, {{0, {rt::Matrix::place({400, 240})}}}), std::runtime_error);
}

// Pixels that are wrong may be drawn wrong, or the sheet refused, but nothing reads out of bounds.
TEST_F(PainterTest, SurvivesASheetWithDamagedPixels) {
  const tests::ScratchFolder folder;
  const rt::Sheet& sheet = art.sheets[art.sprites[0].sheet];
  const std::string whole = rt::readFile(platform::assetsFolder() / sheet.file);
  // From dense to sparse damage: every 7th byte, then every 101st, then every 4999th, counted from
  // where the sheet's data begins.
  for (const std::size_t every : {7, 101, 4999}) {
    std::string damaged = whole;
    for (std::size_t at = sheet.offset + every; at < damaged.size(); at += every)
      damaged[at] ^= 0x5a;
    rt::writeFile(folder / sheet.file, damaged);
    platform::Painter painter(renderer, art, folder.path());
    try {
      paint(painter, {{0, {rt::Matrix::place({400, 240})}}});
    } catch (const std::runtime_error& error) {
      // A refusal has to name the damage, and an exception of another kind fails the test.
      EXPECT_THAT(error.what(), testing::HasSubstr("damaged"));
    }
  }
}

}  // namespace
