<?php
declare(strict_types=1);

namespace App\Http\Controllers;

use App\Models\{Post, User};
use Illuminate\Http\Request;
use function App\Support\format_date;

/**
 * Lists and shows blog posts.
 *
 * @param Request $request The incoming request.
 * @return string
 */
#[Route('/posts', methods: ['GET'])]
final class PostController extends Controller implements \Countable
{
    public const PER_PAGE = 20;
    private static int $views = 0;

    public function __construct(private readonly PostRepository $posts, protected ?User $user = null) {}

    public function index(Request $request): string
    {
        $page = max(1, (int) $request->query('page', 1));
        $items = $this->posts->latest(self::PER_PAGE, ($page - 1) * self::PER_PAGE);
        static::$views++;
        // FIXME: cache the count
        $total = count($items) ?: 0x0;
        $title = "Posts, page {$page} of {$this->pages($total)} — $user->name";
        $sql = 'SELECT * FROM posts WHERE slug = \'' . addslashes($request->slug) . '\'';
        $html = <<<HTML
            <h1>{$title}</h1>
            <p>Total: $total items, ratio ${ratio}\n</p>
            HTML;
        $raw = <<<'TXT'
            No $interpolation {$here}
            TXT;
        return match (true) {
            $total === 0 => 'empty',
            $total > 1_000 => sprintf('%d posts', $total),
            default => $html . PHP_EOL,
        };
    }

    public function count(): int { return self::$views; } # shell-style comment ?>
<!doctype html>
<ul class="posts <?= $active ? 'active' : '' ?>">
<?php foreach ($posts as $i => $post): ?>
  <li id="post-<?= $post->id ?>" data-index="<?php echo $i + 1; ?>" style="order: <?= $i ?>; color: red">
    <a href="<?= htmlspecialchars($post->url, ENT_QUOTES) ?>"><?= $post->title ?></a>
    <?php if ($post->isNew()) { ?><span class="badge">new</span><?php } ?>
  </li>
<?php endforeach; ?>
</ul>
<script>
  const posts = <?= json_encode($posts, JSON_THROW_ON_ERROR) ?>;
  const api = "<?= $baseUrl ?>/posts"; // from <?php echo PHP_VERSION; ?>
  console.log(posts.length / 2);
</script>
<style>
  .badge { background: <?= $theme['accent'] ?>; content: "<?= $label ?>"; }
</style>
<?php
$price = 1.5e3 + .25 - 0b1010 + 0o17 + 017;
$fn = fn(int|string $x): int => $x * 2;
$obj = new \DateTimeImmutable('now');
echo $obj?->format('Y-m-d'), "\x41\u{1F600}\101", `ls -la $dir`;
unset($price); exit(0);
