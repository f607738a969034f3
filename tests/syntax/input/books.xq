xquery version "3.1";
(:~ Lists the books of a catalogue as HTML.
 : @author Lexora project
 : @param $catalog the catalogue document
 :)
module namespace books = "http://example.org/books";

import module namespace fmt = "http://example.org/format" at "format.xqm";
import schema namespace cat = "http://example.org/catalog";
declare namespace html = "http://www.w3.org/1999/xhtml";

declare option output:method "html";
declare variable $books:limit as xs:integer external := 20;
declare variable $books:title := "Books &amp; ""papers""";

(: TODO: paginate (: nested :) the list :)
declare %public function books:cheapest($catalog as document-node(), $n as xs:integer) as element(book)*
{
  let $sorted :=
    for $b in $catalog//book[@price castable as xs:decimal]
    let $price := xs:decimal($b/@price)
    where $price gt 0 and not(empty($b/title))
    order by $price ascending empty least
    return $b
  return subsequence($sorted, 1, $n)
};

declare function books:table($catalog as document-node()) as element(html:table)
{
  <table class="books" data-count="{count($catalog//book)}">
    <!-- one row per book -->
    <tr><th>Title</th><th>Price</th></tr>
    {
      for $b at $i in books:cheapest($catalog, $books:limit)
      let $title := normalize-space($b/title)
      return
        <tr class="{if ($i mod 2 = 0) then 'even' else 'odd'}">
          <td>{$title}</td>
          <td>{fmt:money($b/@price * 1.2e0)} {{braces}}</td>
        </tr>
    }
  </table>
};

declare function books:kind($item as item()) as xs:string
{
  typeswitch ($item)
    case element(book) return "book"
    case attribute() return "attribute"
    default return "other"
};

declare function books:safe($f as function(*)) as item()*
{
  try {
    $f() ! string(.) => upper-case()
  } catch err:FOER0000 {
    "failed: " || $err:description
  }
};

declare function books:summary($catalog) as xs:string
{
  let $n := count($catalog/descendant::book)
  return ``[Catalogue with `{$n}` books, `{ $n idiv 2 }` pairs]``
};

declare function books:grouped($catalog)
{
  for $b in $catalog//book
  group by $year := $b/@year
  count $c
  return element year { attribute n { $year }, text { $c } }
};
