// A small program to show what Lexora does with C++.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace demo
{
/// A word and how often it occurs.
struct WordCount {
    std::string word;
    int count = 0;
};

template<typename Container>
auto topWords(Container words, std::size_t n)
{
    std::sort(words.begin(), words.end(), [](const WordCount &a, const WordCount &b) {
        return a.count > b.count; // most frequent first
    });
    if (words.size() > n) {
        words.resize(n);
    }
    return words;
}
}

int main()
{
    const std::vector<demo::WordCount> words{{"lexora", 42}, {"syntax", 7}, {"theme", 0x1f}, {"float", 3}};
    for (const auto &[word, count] : demo::topWords(words, 3)) {
        std::cout << word << ": " << count << '\n'; // TODO: align the columns
    }
    constexpr double ratio = 1.5e3;
    return ratio > 1000.0 ? 0 : 1;
}
