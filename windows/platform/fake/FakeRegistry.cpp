/*
 * Models the registry as two trees of Node objects, one per hive, held in a Store that the
 * registry and every key it hands out share under one lock. Path components and value names match
 * without regard to ASCII case; children stay sorted by folded name and values stay in write
 * order. Open, create and delete check a rights mask on each node, and a deleted node is unlinked
 * and flagged so keys still holding it stop working.
 */
#include "platform/fake/FakeRegistry.h"

#include "platform/Threads.h"

#include "platform/fake/CaseFold.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Empty components are dropped, so doubled, leading or trailing backslashes give the same parts as
// a plain path, and an empty path gives none, which resolves to the hive root; looping while start
// is at most the size also takes the text after the last separator.
std::vector<std::string> pathComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

struct Node {
    std::string name;
    bool deleted = false;
    // ~0u sets every bit, so a fresh key grants every right until grantOnly or denyAccess narrows
    // it.
    uint32_t granted = ~0u;                      // the rights this user is given on the key
    std::vector<std::shared_ptr<Node>> children; // by folded name
    std::vector<NamedRegistryValue> values;      // in the order first written

    std::shared_ptr<Node> child(const std::string& childName) const {
        const std::string key = caseFolded(childName);
        for (const auto& c : children)
            if (caseFolded(c->name) == key) return c;
        return nullptr;
    }

    std::shared_ptr<Node> addChild(const std::string& childName) {
        auto node = std::make_shared<Node>();
        node->name = childName;
        const std::string key = caseFolded(childName);
        // With ALPHA and Gamma present, for example, beta folds to BETA and goes before Gamma, the
        // first name that sorts after it.
        auto at = std::find_if(children.begin(), children.end(),
                               [&](const auto& c) { return caseFolded(c->name) > key; });
        children.insert(at, node);
        return node;
    }

    std::vector<NamedRegistryValue>::iterator findValue(const std::string& valueName) {
        const std::string key = caseFolded(valueName);
        return std::find_if(values.begin(), values.end(),
                            [&](const auto& v) { return caseFolded(v.name) == key; });
    }

    // Overwriting keeps the value's place and its first spelling; only a new name is appended.
    void setValue(const std::string& valueName, const RegistryValue& value) {
        auto found = findValue(valueName);
        if (found != values.end())
            found->value = value;
        else
            values.push_back({valueName, value});
    }
};

} // namespace

// Its lookups take no lock, so every caller holds lock first; a key keeps the Store alive through
// its own shared_ptr even after the registry is gone.
struct FakeRegistry::Store {
    mutable Lock lock;
    std::array<std::shared_ptr<Node>, 2> hives{std::make_shared<Node>(), std::make_shared<Node>()};

    std::shared_ptr<Node> find(RegistryHive hive, const std::vector<std::string>& parts) const {
        std::shared_ptr<Node> node = hives[static_cast<std::size_t>(hive)];
        for (const std::string& part : parts) {
            node = node->child(part);
            if (!node) return nullptr;
        }
        return node;
    }

    std::shared_ptr<Node> find(RegistryHive hive, const std::string& path) const {
        return find(hive, pathComponents(path));
    }

    // Creates each missing component in turn: with only A present, A\B\C adds B and then C.
    std::shared_ptr<Node> findOrCreate(RegistryHive hive, const std::string& path) {
        std::shared_ptr<Node> node = hives[static_cast<std::size_t>(hive)];
        for (const std::string& part : pathComponents(path)) {
            std::shared_ptr<Node> next = node->child(part);
            node = next ? next : node->addChild(part);
        }
        return node;
    }
};

namespace {

// A node granted kKeyRead | kKeySetValue, for example, refuses any request with a bit outside
// those two.
bool grants(const Node& node, uint32_t rights) {
    return (rights & ~node.granted) == 0;
}

class FakeRegistryKey : public RegistryKey {
  public:
    FakeRegistryKey(std::shared_ptr<FakeRegistry::Store> store, std::shared_ptr<Node> node,
                    RegistryAccess access)
        : store_(std::move(store)), node_(std::move(node)), access_(access) {}

    // A value larger than maxBytes reads as absent, like a missing value or a deleted key.
    std::optional<RegistryValue> queryValue(const std::string& name,
                                            std::size_t maxBytes) override {
        ScopedLock hold(store_->lock);
        if (node_->deleted) return std::nullopt;
        auto found = node_->findValue(name);
        if (found == node_->values.end() || found->value.data.size() > maxBytes)
            return std::nullopt;
        return found->value;
    }

    bool setValue(const std::string& name, const RegistryValue& value) override {
        ScopedLock hold(store_->lock);
        if (!writable()) return false;
        node_->setValue(name, value);
        return true;
    }

    bool deleteValue(const std::string& name) override {
        ScopedLock hold(store_->lock);
        if (!writable()) return false;
        auto found = node_->findValue(name);
        if (found == node_->values.end()) return false;
        node_->values.erase(found);
        return true;
    }

    // Names come out sorted by folded name, each spelt as when its key was created.
    std::vector<std::string> subKeyNames() override {
        ScopedLock hold(store_->lock);
        std::vector<std::string> names;
        if (node_->deleted) return names;
        for (const auto& child : node_->children)
            names.push_back(child->name);
        return names;
    }

    std::vector<NamedRegistryValue> values() override {
        ScopedLock hold(store_->lock);
        if (node_->deleted) return {};
        return node_->values;
    }

  private:
    // A key opened for reading, or deleted since it was opened, refuses every change.
    bool writable() const { return access_ == RegistryAccess::Write && !node_->deleted; }

    std::shared_ptr<FakeRegistry::Store> store_;
    std::shared_ptr<Node> node_;
    RegistryAccess access_;
};

} // namespace

FakeRegistry::FakeRegistry() : store_(std::make_shared<Store>()) {}
FakeRegistry::~FakeRegistry() = default;

std::unique_ptr<RegistryKey> FakeRegistry::openKey(RegistryHive hive, const std::string& path,
                                                   RegistryAccess access) {
    ScopedLock hold(store_->lock);
    std::shared_ptr<Node> node = store_->find(hive, path);
    // A missing key, or one lacking any right that registryRights asks for, gives null.
    if (!node || !grants(*node, registryRights(access))) return nullptr;
    return std::make_unique<FakeRegistryKey>(store_, node, access);
}

std::unique_ptr<RegistryKey> FakeRegistry::createKey(RegistryHive hive, const std::string& path) {
    ScopedLock hold(store_->lock);
    std::shared_ptr<Node> node = store_->findOrCreate(hive, path);
    // The path is created before the rights check, so keys made on the way stay even when this
    // refuses.
    if (!grants(*node, kKeyAllAccess)) return nullptr;
    return std::make_unique<FakeRegistryKey>(store_, node, RegistryAccess::Write);
}

bool FakeRegistry::deleteKey(RegistryHive hive, const std::string& path) {
    ScopedLock hold(store_->lock);
    std::vector<std::string> parts = pathComponents(path);
    // An empty path has no leaf, so a hive root cannot be deleted.
    if (parts.empty()) return false;
    const std::string leaf = parts.back();
    parts.pop_back();
    std::shared_ptr<Node> parent = store_->find(hive, parts);
    std::shared_ptr<Node> node = parent ? parent->child(leaf) : nullptr;
    // Values alone do not block deletion; only subkeys, a missing key or parent, or a missing
    // delete right refuse it.
    if (!node || !grants(*node, kKeyDelete) || !node->children.empty()) return false;
    // Flagged before unlinking, so keys already open on this node see it as deleted while later
    // lookups no longer find it.
    node->deleted = true;
    parent->children.erase(std::find(parent->children.begin(), parent->children.end(), node));
    return true;
}

// Writes straight to the tree, creating keys and ignoring rights.
void FakeRegistry::putValue(RegistryHive hive, const std::string& path, const std::string& name,
                            const RegistryValue& value) {
    ScopedLock hold(store_->lock);
    store_->findOrCreate(hive, path)->setValue(name, value);
}

// Reads without the size limit that queryValue applies and without the deleted check.
std::optional<RegistryValue> FakeRegistry::storedValue(RegistryHive hive, const std::string& path,
                                                       const std::string& name) const {
    ScopedLock hold(store_->lock);
    std::shared_ptr<Node> node = store_->find(hive, path);
    if (!node) return std::nullopt;
    auto found = node->findValue(name);
    if (found == node->values.end()) return std::nullopt;
    return found->value;
}

bool FakeRegistry::keyExists(RegistryHive hive, const std::string& path) const {
    ScopedLock hold(store_->lock);
    return store_->find(hive, path) != nullptr;
}

void FakeRegistry::denyAccess(RegistryHive hive, const std::string& path) {
    grantOnly(hive, path, 0);
}

// Replaces the mask rather than adding to it; the 0 from denyAccess refuses any request that asks
// for at least one right.
void FakeRegistry::grantOnly(RegistryHive hive, const std::string& path, uint32_t rights) {
    ScopedLock hold(store_->lock);
    store_->findOrCreate(hive, path)->granted = rights;
}

} // namespace platform
