# language: en
@checkout @web
Feature: Checkout with a saved card
  As a returning customer
  I want to pay with the card I saved last time
  So that checking out takes one click

  # TODO: cover cards that expired since they were saved
  Background:
    Given the shop "Lamps & More" is open
    And the customer "ada@example.org" is signed in

  Rule: Orders above the free-shipping limit ship for free

    @smoke
    Scenario: Paying for a single lamp
      Given the basket holds 1 "Desk lamp" at 49.90
      When the customer pays with the saved card ending in '4242'
      Then the order is confirmed
      And no shipping is charged
      But a receipt is sent to "ada@example.org"

    Scenario Outline: Shipping depends on the total
      Given the basket holds <count> "<item>" at <price>
      When the customer pays with the saved card
      Then the shipping cost is <shipping>

      Examples: Lamps
        | count | item        | price | shipping |
        | 1     | Desk lamp   | 49.90 | 4.95     |
        | 3     | Floor lamp  | 89.00 | 0        |
        | 2     | Pipe \| bar | 12.5  | 4.95     |

      @slow
      Examples:
        | count | item    | price | shipping |
        | 10    | Bulb    | 2.00  | 0        |

  Scenario: The payment service answers with JSON
    Given the payment service returns
      """json
      {
        "status": "declined",
        "code": 51
      }
      """
    And the notice says
      """
      Your card was declined.
      Please try <another card>.
      """
    * the order stays open

  Scenario: Invoices are sent as XML
    When the invoice is requested
    Then the body is
      ```xml
      <invoice id="42"><total currency="EUR">49.90</total></invoice>
      ```
    And the table of lines is
      | sku   | quantity |
      | A-1   | 1        |
    And an unclosed "string in a step
    Then the next step is fine
