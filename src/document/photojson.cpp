/*
 * Converts photo items and the Classic split tree to and from JSON. Photos are written field by
 * field and read back through JsonFields, with every number clamped. Split nodes point to each
 * other and to photos. Writing turns these pointers into list positions through Positions and
 * PositionOf. Reading first gathers the positions in NodeLinks, checks them with CheckTree, and
 * only then turns them into pointers. The collage's Classic photos must be read before its tree,
 * since leaves link to them by position.
 */
#include "document/photojson.h"

#include <QJsonObject>
#include <unordered_map>
#include <utility>

#include "document/jsonfields.h"

namespace pictavo {
namespace {

constexpr double kMaxCoordinate = kMaxJsonPosition;
constexpr int kMaxPixelCoordinate = kMaxJsonPosition;
constexpr double kMaxAngle = kMaxJsonAngle;
// Reduced images are at most a few hundred pixels a side; a file's own size is far below this.
constexpr int kMaxImageSide = 65535;

// isCell is an integer in the item and is written as a JSON bool.
QJsonObject PhotoToJson(const CImgRect& item) {
  return {
      {QStringLiteral("index"), item.index},
      {QStringLiteral("frame"), FloatRectToJson(item.frame)},
      {QStringLiteral("isCell"), item.isCell != 0},
      {QStringLiteral("frameAngle"), item.frameAngle},
      {QStringLiteral("imageAngle"), item.imageAngle},
      {QStringLiteral("path"), item.path},
      {QStringLiteral("imageSize"), QJsonArray{item.imageWidth, item.imageHeight}},
      {QStringLiteral("source"), RectToJson(item.source)},
      {QStringLiteral("placementSource"), RectToJson(item.placementSource)},
      {QStringLiteral("imageOffset"), QJsonArray{item.imageOffsetX, item.imageOffsetY}},
      {QStringLiteral("imageRect"), FloatRectToJson(item.imageRect)},
  };
}

std::unique_ptr<CImgRect> PhotoFromJson(JsonFields& fields, int listSize) {
  auto item = std::make_unique<CImgRect>();
  // The upper bound is the array's own length: in a list of 5 items, an index of 9 is clamped to
  // 4.
  item->index = fields.Int("index", -1, listSize - 1);
  item->frame = fields.Frame("frame", -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate);
  // The bool is stored back as the integer 0 or 1.
  item->isCell = fields.Bool("isCell") ? 1 : 0;
  item->frameAngle = fields.Double("frameAngle", -kMaxAngle, kMaxAngle);
  item->imageAngle = fields.Double("imageAngle", -kMaxAngle, kMaxAngle);
  item->path = fields.String("path");
  const std::array<int, 2> size = fields.Ints<2>("imageSize", 0, kMaxImageSide);
  item->imageWidth = size[0];
  item->imageHeight = size[1];
  // Both corners are clamped to the coordinate range, and the sides to [0, kMaxImageSide].
  item->source = fields.Rect("source", -kMaxPixelCoordinate, kMaxPixelCoordinate, kMaxImageSide);
  item->placementSource =
      fields.Rect("placementSource", -kMaxPixelCoordinate, kMaxPixelCoordinate, kMaxImageSide);
  const std::array<int, 2> offset =
      fields.Ints<2>("imageOffset", -kMaxPixelCoordinate, kMaxPixelCoordinate);
  item->imageOffsetX = offset[0];
  item->imageOffsetY = offset[1];
  item->imageRect = fields.Frame("imageRect", -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate);
  // The item is returned even after a failed read; ItemsFromJson keeps it only when the fields
  // read without error.
  return item;
}

// The position of each node and photo, to write links as positions.
template <typename T>
std::unordered_map<const T*, int> Positions(const std::vector<std::unique_ptr<T>>& list) {
  std::unordered_map<const T*, int> positions;
  // Keys are the owned raw pointers, so a node's links can be looked up by the address they hold.
  for (size_t i = 0; i < list.size(); ++i) positions[list[i].get()] = static_cast<int>(i);
  return positions;
}

template <typename T>
int PositionOf(const std::unordered_map<const T*, int>& positions, const T* item) {
  const auto found = positions.find(item);
  // A pointer not in the map gives -1, which is the written form of "no link".
  return found == positions.end() ? -1 : found->second;
}

// The links of one node as read, before they are checked and turned into pointers.
struct NodeLinks {
  int first = -1;
  int second = -1;
  int parent = -1;
  int photo = -1;
};

// Reads a link: -1 or a position below `count`; anything else is an error.
int Link(JsonFields& fields, const char* key, int count) {
  // Read as a double, not through Int, so a fractional value can be rejected instead of being
  // truncated.
  const double value = fields.Double(key, -1e9, 1e9);
  if (!fields.Ok()) return -1;
  // For example, 2.5 fails the integer test, 7 fails when count is 7, and -1 passes; the ±1e9
  // clamp keeps the cast within int range.
  if (value != static_cast<int>(value) || value < -1 || value >= count) {
    fields.Fail(QLatin1String(key), QStringLiteral("must be -1 or a position below %1").arg(count));
    return -1;
  }
  return static_cast<int>(value);
}

// Checks that the links form one tree from `root`: every node reached once, children linked
// back to their parent, cuts with two children and leaves with one photo each, every photo
// shown by exactly one leaf. Walks with its own stack: the depth is bounded by kMaxSplitDepth.
QString CheckTree(const std::vector<NodeLinks>& links, const std::vector<bool>& isSplit, int root,
                  int photoCount) {
  const auto node = [](int i) { return QStringLiteral("node %1").arg(i); };
  // The caller has already checked that root is a valid position.
  if (links[static_cast<size_t>(root)].parent != -1) {
    return QStringLiteral("the root, %1, has a parent").arg(node(root));
  }
  std::vector<bool> reached(links.size(), false);
  std::vector<bool> shown(static_cast<size_t>(photoCount), false);
  // Each stack entry pairs a node's position with its depth, counting the root as depth 1.
  std::vector<std::pair<int, int>> stack{{root, 1}};
  size_t reachedCount = 0;
  while (!stack.empty()) {
    const auto [i, depth] = stack.back();
    stack.pop_back();
    const auto at = static_cast<size_t>(i);
    if (reached[at])
      return QStringLiteral("%1 is reached twice: the links form a cycle").arg(node(i));
    // Depth is checked as each node is popped, so no path deeper than kMaxSplitDepth is followed
    // further.
    if (depth > kMaxSplitDepth) {
      return QStringLiteral("the tree is deeper than %1 levels").arg(kMaxSplitDepth);
    }
    reached[at] = true;
    ++reachedCount;
    const NodeLinks& link = links[at];
    if (isSplit[at]) {
      // Link has already bounded every index below the node count, so the lookups that follow stay
      // in range.
      if (link.first < 0 || link.second < 0 || link.first == link.second) {
        return QStringLiteral("%1 is cut but lacks two children").arg(node(i));
      }
      if (link.photo >= 0) return QStringLiteral("%1 is cut but shows a photo").arg(node(i));
      for (const int child : {link.first, link.second}) {
        // The child must name this node as its parent, so two cut nodes cannot share a child.
        if (links[static_cast<size_t>(child)].parent != i) {
          return QStringLiteral("%1 does not name %2 as its parent").arg(node(child), node(i));
        }
        stack.emplace_back(child, depth + 1);
      }
    } else {
      if (link.first >= 0 || link.second >= 0) {
        return QStringLiteral("%1 is a leaf but has children").arg(node(i));
      }
      if (link.photo < 0) return QStringLiteral("the leaf %1 shows no photo").arg(node(i));
      // photo is below photoCount because Link bounded it, so shown can be indexed directly.
      if (shown[static_cast<size_t>(link.photo)]) {
        return QStringLiteral("photo %1 is shown by two leaves").arg(link.photo);
      }
      shown[static_cast<size_t>(link.photo)] = true;
    }
  }
  // Nodes never reached from the root, such as a second, separate tree, are rejected here.
  if (reachedCount != links.size()) return QStringLiteral("some nodes are not part of the tree");
  for (size_t p = 0; p < shown.size(); ++p) {
    // The leaves must cover every Classic photo, not only avoid showing one twice.
    if (!shown[p]) return QStringLiteral("no leaf shows Classic photo %1").arg(p);
  }
  return {};
}

}  // namespace

QJsonArray PhotosToJson(const PhotoList& photos) {
  QJsonArray array;
  // Items are written in list order, so a photo's array position matches the position leaves use
  // to link to it.
  for (const auto& item : photos) array.append(PhotoToJson(*item));
  return array;
}

PhotoList PhotosFromJson(const QJsonArray& array, const QString& where, QString& error) {
  // The item count bounds each item's index when it is read.
  const auto count = static_cast<int>(array.size());
  return ItemsFromJson(array, where, error,
                       [count](JsonFields& fields) { return PhotoFromJson(fields, count); });
}

QJsonArray SplitNodesToJson(const Collage& collage) {
  // The position maps are built once, so each link is found by lookup instead of by searching the
  // list.
  const auto nodes = Positions(collage.splitNodes);
  const auto photos = Positions(collage.classicPhotos);
  QJsonArray array;
  for (const auto& node : collage.splitNodes) {
    array.append(QJsonObject{
        {QStringLiteral("rect"), EdgeRectToJson(node->rect)},
        {QStringLiteral("isSplit"), node->isSplit},
        {QStringLiteral("orientation"), node->orientation},
        {QStringLiteral("ratio"), node->ratio},
        {QStringLiteral("gap"), node->gap},
        {QStringLiteral("halfGap"), node->halfGap},
        {QStringLiteral("first"), PositionOf(nodes, node->first)},
        {QStringLiteral("second"), PositionOf(nodes, node->second)},
        {QStringLiteral("parent"), PositionOf(nodes, node->parent)},
        {QStringLiteral("photo"), PositionOf(photos, node->photo)},
    });
  }
  return array;
}

void SplitTreeFromJson(const QJsonArray& nodes, int root, Collage& collage, QString& error) {
  // Both are cleared first, so on any error the collage is left with no tree and a null root.
  collage.splitNodes.clear();
  collage.splitRoot = nullptr;
  const auto count = static_cast<int>(nodes.size());
  const auto photoCount = static_cast<int>(collage.classicPhotos.size());
  // An empty tree is accepted only when there are no Classic photos for leaves to show.
  if (count == 0) {
    if (photoCount > 0) error = QStringLiteral("the Classic photos have no split tree");
    return;
  }
  if (root < 0 || root >= count) {
    error = QStringLiteral("\"classic.root\" must be a position below %1").arg(count);
    return;
  }
  std::vector<NodeLinks> links;
  std::vector<bool> isSplit;
  // The lambda fills links and isSplit alongside the nodes it returns; on an error they may be out
  // of step, but the return that follows comes before they are used.
  SplitNodeList read =
      ItemsFromJson(nodes, QStringLiteral("classic.tree"), error, [&](JsonFields& fields) {
        auto node = std::make_unique<CMulitRect>(
            fields.Edges("rect", -kMaxPixelCoordinate, kMaxPixelCoordinate), 0);
        node->isSplit = fields.Bool("isSplit");
        // The clamp only bounds the number; the test below requires a cut node to have
        // kHorizontalCut or kVerticalCut.
        node->orientation = fields.Int("orientation", -1, kVerticalCut);
        node->ratio = fields.Double("ratio", -1, 1);
        node->gap = fields.Int("gap", 0, kMaxPixelCoordinate);
        node->halfGap = fields.Int("halfGap", 0, kMaxPixelCoordinate);
        NodeLinks link;
        link.first = Link(fields, "first", count);
        link.second = Link(fields, "second", count);
        link.parent = Link(fields, "parent", count);
        link.photo = Link(fields, "photo", photoCount);
        if (node->isSplit && node->orientation != kHorizontalCut &&
            node->orientation != kVerticalCut) {
          // The failure is recorded under this node's place, such as
          // "classic.tree[2].orientation".
          fields.Fail(QStringLiteral("orientation"),
                      QStringLiteral("must be 1 or 3 for a cut node"));
        }
        links.push_back(link);
        isSplit.push_back(node->isSplit);
        return node;
      });
  if (!error.isEmpty()) return;
  const QString problem = CheckTree(links, isSplit, root, photoCount);
  if (!problem.isEmpty()) {
    error = QStringLiteral("the Classic split tree is broken: %1").arg(problem);
    return;
  }
  // A position of -1 becomes a null pointer.
  const auto nodeAt = [&read](int i) {
    return i < 0 ? nullptr : read[static_cast<size_t>(i)].get();
  };
  // Pointers are set only after CheckTree has accepted the links, so every position used here is
  // valid.
  for (size_t i = 0; i < read.size(); ++i) {
    read[i]->first = nodeAt(links[i].first);
    read[i]->second = nodeAt(links[i].second);
    read[i]->parent = nodeAt(links[i].parent);
    read[i]->photo = links[i].photo < 0
                         ? nullptr
                         : collage.classicPhotos[static_cast<size_t>(links[i].photo)].get();
  }
  // Moving the vector of unique_ptrs keeps each node's address, so the pointers just set stay
  // valid.
  collage.splitNodes = std::move(read);
  collage.splitRoot = collage.splitNodes[static_cast<size_t>(root)].get();
}

}  // namespace pictavo
