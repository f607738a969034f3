{* Catalogue page of the shop. TODO: move the filters into a sub-template *}
{extends file="layout.tpl"}
{config_load file="shop.conf" section="catalog"}
{assign var="pageTitle" value="{#catalogTitle#}: {$category.name|escape}"}
{$perRow = 3}

{block name="content"}
<section class="catalog" id="cat-{$category.id}">
  <h1>{$pageTitle} <small>({$products|@count} items)</small></h1>

  {if $products|count > 0 && !$smarty.get.empty}
    <ul class="grid cols-{$perRow}">
    {foreach $products as $id => $product name=list}
      <li class="{cycle values="odd,even"}{if $product@first} first{/if}" data-id="{$id}">
        <a href="/product/{$product.slug|escape:'url'}">{$product.title|truncate:40:"…"|escape}</a>
        <span class="price">{$product.price|string_format:"%.2f"} {$smarty.const.CURRENCY}</span>
        {if $product.stock eq 0}
          <em>sold out</em>
        {elseif $product.stock lte 5 and $product.stock is not even}
          <em>only {$product.stock} left</em>
        {else}
          {include file="partials/cart-button.tpl" product=$product compact=true}
        {/if}
        {if $product@iteration is div by $perRow}<br class="row-end">{/if}
      </li>
    {foreachelse}
      <li class="empty">{#noProducts#}</li>
    {/foreach}
    </ul>
  {else}
    <p>Nothing in "{$category->name}" yet.</p>
  {/if}

  {section name=page loop=$pages start=1}
    <a href="?page={$smarty.section.page.index}">{$smarty.section.page.iteration}</a>
  {/section}

  {capture name="footer"}
    {strip}
      <p class="note">Prices include {$vat * 100}% VAT, shipping from {$shipping.min|default:'4.90'} €.</p>
    {/strip}
  {/capture}
  {$smarty.capture.footer}

  {function name=menu level=0}
    <ul class="level{$level}">
      {foreach $data as $entry}
        <li>{$entry.name}{if is_array($entry.children)}{call name=menu data=$entry.children level=$level+1}{/if}</li>
      {/foreach}
    </ul>
  {/function}
  {call name=menu data=$menu}
</section>

<script>
  var catalog = { id: {$category.id}, name: "{$category.name|escape:'javascript'}" };
  {literal}
  function show(item) { return item.visible ? 1 : 0; }
  {/literal}
  console.log("loaded " + catalog.name);
</script>
<style>
  .grid li { width: calc(100% / {$perRow}); border-color: {$theme.border}; }
</style>
{/block}
